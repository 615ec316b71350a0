// The front end's settings record: the ten dynamic-DNS accounts and the main window's
// scan interval, "Update at Start" switch and position.
//
// The record in memory is, byte for byte, what the settings file holds: every member
// is one byte aligned, integers are little-endian, texts are length-limited strings
// whose bytes behind the text travel along unchanged. Load and save move it in one
// piece, so the layout below is the file format; the offsets are checked at compile
// time. Booleans are one byte: any non-zero value reads true, and 0 or 1 is written.
#pragma once

#include <cstddef>
#include <cstdint>
#include <type_traits>

#include "LittleEndian.h"
#include "ShortString.h"

inline bool IsSet(std::uint8_t flag) {
  return flag != 0;
}
inline std::uint8_t AsByte(bool flag) {
  return flag ? 1 : 0;
}

// One dynamic-DNS account, as the configuration dialog edits it.
struct TAccount {
  std::uint8_t Active = 0;  // its box in the main window was ticked at the last close
  ShortString<70> Host;
  std::uint8_t Reserved = 0;  // used by nothing; carried from file to file unchanged
  ShortString<70> MxHost;
  std::uint8_t BackMx = 0;
  ShortString<70> ProxyServ;
  Int16LE ProxyPort;
  std::uint8_t Debug = 0;
  std::uint8_t Static = 0;
};

inline constexpr int kAccountCount = 10;

struct TSettings {
  TAccount Accounts[kAccountCount];
  std::uint8_t ScanInterval = 0;  // minutes between two address checks
  std::uint8_t UpdateAtStart = 0;
  Int16LE WinBottom;  // lower edge, counted upwards from the bottom of the screen
  Int16LE WinLeft;
};

static_assert(offsetof(TAccount, Active) == 0);
static_assert(offsetof(TAccount, Host) == 1);
static_assert(offsetof(TAccount, Reserved) == 72);
static_assert(offsetof(TAccount, MxHost) == 73);
static_assert(offsetof(TAccount, BackMx) == 144);
static_assert(offsetof(TAccount, ProxyServ) == 145);
static_assert(offsetof(TAccount, ProxyPort) == 216);
static_assert(offsetof(TAccount, Debug) == 218);
static_assert(offsetof(TAccount, Static) == 219);
static_assert(sizeof(TAccount) == 220 && alignof(TAccount) == 1);

static_assert(offsetof(TSettings, Accounts) == 0);
static_assert(offsetof(TSettings, ScanInterval) == 0x898);
static_assert(offsetof(TSettings, UpdateAtStart) == 0x899);
static_assert(offsetof(TSettings, WinBottom) == 0x89A);
static_assert(offsetof(TSettings, WinLeft) == 0x89C);
static_assert(sizeof(TSettings) == 2206 && alignof(TSettings) == 1);
static_assert(std::is_trivially_copyable_v<TSettings> && std::is_standard_layout_v<TSettings>);
