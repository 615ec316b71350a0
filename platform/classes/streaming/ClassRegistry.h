// The classes known by name, from which the form loader creates components.
#pragma once

#include <initializer_list>
#include <string_view>
#include <vector>

#include "ClassRecord.h"

namespace class_record {
// What registering a class checks where it is registered, so that neither fault shows
// only as "Class not found" when a window is loaded.
template <class C>
struct Registrable {
  static_assert(HasOwnRecord<C>, "the class has no record of its own: its body lacks ZARN_CLASS");
  static_assert(CreatableByName<C>, "the class cannot be created from its owner alone");
  static constexpr const TClass* Record = &C::Class;
};

void RegisterRecords(std::initializer_list<const TClass*> records);
}  // namespace class_record

// Appends each class unless one of exactly that name is registered already.
template <class... Classes>
void RegisterClasses() {
  class_record::RegisterRecords({class_record::Registrable<Classes>::Record...});
}
// The registered class of that name, letter case ignored; null when there is none.
const TClass* FindClass(std::string_view name);
// In the order of registration.
const std::vector<const TClass*>& RegisteredClasses();
