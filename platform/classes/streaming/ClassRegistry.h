// The classes known by name, from which the form loader creates components.
#pragma once

#include <initializer_list>
#include <string_view>
#include <vector>

#include "TObject.h"

// Appends each class unless one of exactly that name is registered already.
void RegisterClasses(std::initializer_list<const TClass*> classes);
// The registered class of that name, letter case ignored; null when there is none.
const TClass* FindClass(std::string_view name);
// In the order of registration.
const std::vector<const TClass*>& RegisteredClasses();
