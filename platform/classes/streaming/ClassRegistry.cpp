#include "ClassRegistry.h"

#include <algorithm>
#include <string_view>

#include "SameText.h"

namespace {
std::vector<const TClass*>& Registry() {
  static std::vector<const TClass*> classes;
  return classes;
}
}  // namespace

void class_record::RegisterRecords(std::initializer_list<const TClass*> records) {
  for (const TClass* cls : records) {
    const bool known = std::any_of(Registry().begin(), Registry().end(), [&](const TClass* c) {
      return std::string_view(c->ClassName) == cls->ClassName;
    });
    if (!known) Registry().push_back(cls);
  }
}

const TClass* FindClass(std::string_view name) {
  for (const TClass* c : Registry())
    if (SameText(c->ClassName, name)) return c;
  return nullptr;
}

const std::vector<const TClass*>& RegisteredClasses() {
  return Registry();
}
