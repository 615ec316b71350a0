// A one-line entry field. The user can enter at most MaxLength characters (255 unless
// the description says otherwise) and no character outside Latin-1: such characters,
// typed or pasted, are left out, so the text is always whole 8-bit characters.
#pragma once

#include <string>

#include "TControl.h"

class QLineEdit;

class TEdit : public TControl {
 public:
  ZARN_CLASS(TEdit, TControl);

  explicit TEdit(TComponent* owner);

  std::string Text() const;
  // A text longer than MaxLength is cut to it.
  void SetText(const std::string& text);
  void Clear();
  int MaxLength() const;
  void SetMaxLength(int length);

 private:
  QLineEdit* edit_;  // owned by TControl
};
