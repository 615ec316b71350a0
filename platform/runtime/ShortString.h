// A length-limited string: one length byte, then room for Capacity 8-bit characters.
//
// The object is its own storage image, so it can lie inside a record that is read from
// and written to a file as it stands. Only the first Length() bytes of the room are
// the value; the bytes behind them are left as they lie (what a loaded file or an
// earlier, longer text put there), so a record read from a file is written back
// unchanged. Text longer than the room is cut without notice.
#pragma once

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <type_traits>

template <std::size_t Capacity>
class ShortString {
  static_assert(Capacity >= 1 && Capacity <= 255, "the length must fit in one byte");

 public:
  static constexpr std::size_t kCapacity = Capacity;

  ShortString() = default;
  explicit ShortString(std::string_view text) { Assign(text); }

  // Stores the first Capacity characters of text.
  void Assign(std::string_view text) {
    const std::size_t length = std::min(text.size(), Capacity);
    std::copy_n(text.data(), length, bytes_);
    length_ = static_cast<std::uint8_t>(length);
  }

  // Appends as many leading characters of text as there is room for.
  void Append(std::string_view text) {
    const std::size_t start = Length();
    const std::size_t added = std::min(text.size(), Capacity - start);
    std::copy_n(text.data(), added, bytes_ + start);
    length_ = static_cast<std::uint8_t>(start + added);
  }

  // A length byte above the capacity (a file written by another program may hold one)
  // reads as a full string.
  std::size_t Length() const { return std::min<std::size_t>(length_, Capacity); }
  bool Empty() const { return Length() == 0; }
  std::string Text() const { return std::string(bytes_, Length()); }

  friend bool operator==(const ShortString& a, const ShortString& b) {
    return a.Length() == b.Length() && std::equal(a.bytes_, a.bytes_ + a.Length(), b.bytes_);
  }

 private:
  std::uint8_t length_ = 0;
  char bytes_[Capacity] = {};
};

static_assert(sizeof(ShortString<70>) == 71 && alignof(ShortString<70>) == 1);
static_assert(sizeof(ShortString<255>) == 256 && alignof(ShortString<255>) == 1);
static_assert(std::is_trivially_copyable_v<ShortString<70>>);
