#include "Published.h"

#include <algorithm>
#include <limits>

#include "SameText.h"

namespace {
template <class Entry>
auto* FindByName(const std::vector<std::pair<std::string, Entry>>& table, std::string_view name) {
  for (const auto& [entry_name, entry] : table)
    if (SameText(entry_name, name)) return &entry;
  return static_cast<const Entry*>(nullptr);
}
}  // namespace

const TPropertySetter* TPublished::Property(std::string_view name) const {
  return FindByName(properties_, name);
}
const TField* TPublished::Field(std::string_view name) const {
  return FindByName(fields_, name);
}
const TMethod* TPublished::Method(std::string_view name) const {
  return FindByName(methods_, name);
}

void TPublished::AddProperty(std::string name, TPropertySetter setter) {
  properties_.emplace_back(std::move(name), std::move(setter));
}
void TPublished::AddField(std::string name, TField field) {
  fields_.emplace_back(std::move(name), std::move(field));
}
void TPublished::AddMethod(std::string name, TMethod method) {
  methods_.emplace_back(std::move(name), std::move(method));
}

void WrongKind(const TValue& v, std::string_view property, const char* expected) {
  throw EFormLoadError(std::string(property) + " expects " + expected + ", not " + v.KindName());
}

int ExpectInteger(const TValue& v, std::string_view property) {
  if (v.kind != TValue::Kind::Integer) WrongKind(v, property, "a number");
  if (v.Integer < std::numeric_limits<int>::min() || v.Integer > std::numeric_limits<int>::max())
    throw EFormLoadError(std::string(property) + ": number out of range");
  return static_cast<int>(v.Integer);
}

bool ExpectBoolean(const TValue& v, std::string_view property) {
  if (v.kind == TValue::Kind::Identifier) {
    if (SameText(v.Text, "True")) return true;
    if (SameText(v.Text, "False")) return false;
  }
  WrongKind(v, property, "True or False");
}

const std::string& ExpectText(const TValue& v, std::string_view property) {
  if (v.kind != TValue::Kind::String) WrongKind(v, property, "a text");
  return v.Text;
}

const std::string& ExpectIdentifier(const TValue& v, std::string_view property) {
  if (v.kind != TValue::Kind::Identifier) WrongKind(v, property, "a name");
  return v.Text;
}

int ExpectFlags(const TValue& v, std::string_view property, const TFlagNames& names) {
  if (v.kind != TValue::Kind::Set) WrongKind(v, property, "a set");
  int flags = 0;
  for (const std::string& item : v.Items) {
    auto named = std::find_if(names.begin(), names.end(),
                              [&](const auto& flag) { return SameText(flag.first, item); });
    if (named == names.end())
      throw EFormLoadError(std::string(property) + ": unknown flag " + item);
    flags |= named->second;
  }
  return flags;
}
