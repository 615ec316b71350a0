// wcsftime takes the format's characters from the LC_TIME locale as Unicode code
// points (glibc's wchar_t is UCS-4), so the text is right whatever the locale's
// byte encoding and whatever LC_CTYPE says.
#include "TimeText.h"

#include <clocale>
#include <cstdint>
#include <ctime>
#include <cwchar>
#include <iterator>

void InitRuntimeLocale() {
  std::setlocale(LC_TIME, "");
}

std::string LongTimeText() {
  const std::time_t now = std::time(nullptr);
  std::tm local{};
  localtime_r(&now, &local);
  wchar_t wide[128];
  const std::size_t length = std::wcsftime(wide, std::size(wide), L"%X", &local);
  std::string text;
  text.reserve(length);
  for (std::size_t i = 0; i < length; ++i) {
    const auto code = static_cast<std::uint32_t>(wide[i]);
    text.push_back(code <= 0xFF ? static_cast<char>(code) : '?');
  }
  return text;
}
