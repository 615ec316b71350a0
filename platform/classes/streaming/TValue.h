// One value of a stored window description: a number, a quoted text, a bare
// identifier (a colour, a handler, a component, True or False) or a set of them.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

struct TValue {
  enum class Kind { Integer, String, Identifier, Set };

  Kind kind = Kind::Integer;
  std::int64_t Integer = 0;
  std::string Text;                // String: Latin-1 bytes; Identifier: the name
  std::vector<std::string> Items;  // Set
  int Line = 0;                    // where it stands in the description

  const char* KindName() const {
    switch (kind) {
      case Kind::Integer:
        return "a number";
      case Kind::String:
        return "a text";
      case Kind::Identifier:
        return "an identifier";
      case Kind::Set:
        return "a set";
    }
    return "?";
  }
};
