// Colours as the descriptions name them: fixed RGB values, or system colours that
// follow the user's colour scheme.
#pragma once

#include <optional>
#include <string_view>

struct TValue;

struct TColor {
  enum class SystemColor {
    None,
    DlgWindow,
    Window,
    WindowText,
    BtnFace,
    BtnText,
    BtnShadow,
    BtnHighlight
  };
  SystemColor System = SystemColor::None;
  unsigned Rgb = 0;  // 0xRRGGBB, when System is None

  static constexpr TColor FromRgb(unsigned rgb) { return TColor{SystemColor::None, rgb}; }
  static constexpr TColor FromSystem(SystemColor s) { return TColor{s, 0}; }
};

// clBlue, clRed, clGreen, clDlgWindow, ...; nothing for an unknown name.
std::optional<TColor> ColorByName(std::string_view name);

// A description's colour value: a name, or a number 0xRRGGBB; throws EFormLoadError else.
TColor ExpectColor(const TValue& v, std::string_view property);
