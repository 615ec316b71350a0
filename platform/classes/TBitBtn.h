// A push button with a picture beside its caption. Kind picks one of the standard
// pictures (OK: a green tick, Cancel: a red cross); Glyph names any other picture
// among the program's images. The kind changes the picture only: the button is
// neither a default nor a cancel button by it, and acts like any push button.
// With the focus, Enter presses it as Space does.
#pragma once

#include <string>

#include "TButton.h"

class TBitBtn : public TButton {
 public:
  ZARN_CLASS(TBitBtn, TButton);

  explicit TBitBtn(TComponent* owner);

  enum Kind { bkCustom = 0, bkOK = 1, bkCancel = 2 };
  int Kind() const { return kind_; }
  // A kind without a standard picture is refused. bkCustom keeps the picture shown.
  void SetKind(int kind);
  // The picture :/images/<name>.png; one that is missing is refused, the empty name
  // shows none. Its colour at the lower-left corner is the background and stays unpainted.
  void SetGlyph(const std::string& name);
  const std::string& Glyph() const { return glyph_; }

 private:
  int kind_ = bkCustom;
  std::string glyph_;
};
