/*
 * Turns the colour values of form descriptions into TColor, through a table of names or straight
 * from a number.
 */
#include "Colors.h"

#include "Published.h"
#include "SameText.h"
#include "TValue.h"

namespace {
struct NamedColor {
  const char* name;
  TColor color;
};

// The system entries carry only a role and no RGB value; ResolveColor looks the role up in the
// application's palette.
constexpr NamedColor kColors[] = {
    {"clBlack", TColor::FromRgb(0x000000)},
    {"clWhite", TColor::FromRgb(0xFFFFFF)},
    {"clBlue", TColor::FromRgb(0x0000FF)},
    {"clRed", TColor::FromRgb(0xFF0000)},
    {"clGreen", TColor::FromRgb(0x008000)},
    {"clDlgWindow", TColor::FromSystem(TColor::SystemColor::DlgWindow)},
    {"clWindow", TColor::FromSystem(TColor::SystemColor::Window)},
    {"clWindowText", TColor::FromSystem(TColor::SystemColor::WindowText)},
    {"clBtnFace", TColor::FromSystem(TColor::SystemColor::BtnFace)},
    {"clBtnText", TColor::FromSystem(TColor::SystemColor::BtnText)},
    {"clBtnShadow", TColor::FromSystem(TColor::SystemColor::BtnShadow)},
    {"clBtnHighlight", TColor::FromSystem(TColor::SystemColor::BtnHighlight)},
};
}  // namespace

std::optional<TColor> ColorByName(std::string_view name) {
  for (const NamedColor& c : kColors)
    if (SameText(c.name, name)) return c.color;
  return std::nullopt;
}

TColor ExpectColor(const TValue& v, std::string_view property) {
  // The range is checked before the cast, so a negative number cannot become a huge unsigned one.
  // 255 is 0x0000FF, the same blue as clBlue; 0x1000000 falls through to the error, as an unknown
  // name does.
  if (v.kind == TValue::Kind::Integer && v.Integer >= 0 && v.Integer <= 0xFFFFFF)
    return TColor::FromRgb(static_cast<unsigned>(v.Integer));
  if (v.kind == TValue::Kind::Identifier)
    if (auto color = ColorByName(v.Text)) return *color;
  WrongKind(v, property, "a colour");
}
