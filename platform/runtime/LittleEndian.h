// A signed 16-bit integer stored as two bytes, low byte first, whatever the host's
// byte order. It has no alignment of its own, so it can lie at any offset of a record
// that is kept in a file.
#pragma once

#include <cstdint>

struct Int16LE {
  std::uint8_t bytes[2] = {};

  std::int16_t Get() const {
    return static_cast<std::int16_t>(static_cast<std::uint16_t>(bytes[0] | bytes[1] << 8));
  }
  void Set(std::int16_t value) {
    const auto bits = static_cast<std::uint16_t>(value);
    bytes[0] = static_cast<std::uint8_t>(bits & 0xFF);
    bytes[1] = static_cast<std::uint8_t>(bits >> 8);
  }
};

static_assert(sizeof(Int16LE) == 2 && alignof(Int16LE) == 1);
