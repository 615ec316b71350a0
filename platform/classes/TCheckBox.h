// A check box. Its state can be read and written by the program; a write runs no
// handler, and the grayed state, which the user cannot produce, reads as not ticked.
#pragma once

#include <string>

#include "TControl.h"

class QCheckBox;

class TCheckBox : public TControl {
 public:
  ZARN_CLASS(TCheckBox, TControl);

  explicit TCheckBox(TComponent* owner);

  void SetCaption(const std::string& caption);
  bool Checked() const;
  void SetChecked(bool checked);

 private:
  QCheckBox* box_;  // owned by TControl
};
