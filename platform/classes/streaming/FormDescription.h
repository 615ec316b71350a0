// Stored window descriptions: one text per form class, kept among the program's
// resources and read when a form is created.
//
//   object F_Main: TF_Main
//     Caption = 'ZARN Frontend V3.2'
//     BorderIcons = [biSystemMenu, biMinimize]
//     OnCreate = start
//     object B_Start: TButton
//       Left = 308
//     end
//   end
//
// Values are numbers (-8, $FF), texts in single quotes ('it''s', #65 for a code),
// identifiers and sets of identifiers in brackets. "//" starts a comment.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "TValue.h"

struct TDescriptionProperty {
  std::string Name;
  int Line = 0;  // where the name stands; the value knows its own
  TValue Value;
};

struct TDescriptionNode {
  std::string Name;
  std::string ClassName;
  std::vector<TDescriptionProperty> Properties;
  std::vector<TDescriptionNode> Children;
  int Line = 0;
};

// Reads `text` up to its end and no further (no NUL need follow it). Throws
// EFormLoadError with the line of the first fault and the object it stands in, also
// for a text that stops short, inside a value.
TDescriptionNode ParseDescription(std::string_view text);

// Makes the descriptions under a resource folder known, one file per form class.
void RegisterDescriptions(const std::string& folder);
// The description stored for a form class, letter case ignored; throws when none.
std::string FindDescription(std::string_view formClass);
