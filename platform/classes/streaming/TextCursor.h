// The reading place in a description's text, and the parser's one way to look at it:
// nothing here reads past the text's end, however the text ends (a description may
// stop inside a value, and its text need not be followed by a NUL). Counts the lines
// it steps over, so that a fault can name its line.
#pragma once

#include <cstddef>
#include <string_view>

class TextCursor {
 public:
  explicit TextCursor(std::string_view text) : text_(text) {}

  bool AtEnd() const { return pos_ == text_.size(); }

  // The character `ahead` places on from here; past the end a NUL, which nothing in a
  // description's syntax takes.
  char Peek(std::size_t ahead = 0) const {
    return ahead < text_.size() - pos_ ? text_[pos_ + ahead] : '\0';
  }

  // The next character, stepped over; at the end a NUL, and the cursor stays.
  char Take() {
    if (AtEnd()) return '\0';
    const char c = text_[pos_++];
    if (c == '\n') ++line_;
    return c;
  }

  // Steps over `c` when it comes next.
  bool Skip(char c) {
    if (AtEnd() || text_[pos_] != c) return false;
    Take();
    return true;
  }

  int Line() const { return line_; }

 private:
  std::string_view text_;
  std::size_t pos_ = 0;
  int line_ = 1;
};
