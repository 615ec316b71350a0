// A text copied into a heap buffer of exactly its length, with no NUL after it, so
// that the address sanitizer reports a read past the text's end (a literal or a
// std::string would hide it behind their terminating NUL).
#pragma once

#include <algorithm>
#include <cstddef>
#include <memory>
#include <string_view>

class ExactCopy {
 public:
  explicit ExactCopy(std::string_view text) : bytes_(new char[text.size()]), size_(text.size()) {
    std::copy(text.begin(), text.end(), bytes_.get());
  }

  std::string_view Text() const { return {bytes_.get(), size_}; }

 private:
  std::unique_ptr<char[]> bytes_;
  std::size_t size_;
};
