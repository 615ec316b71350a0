// A check box. Its state can be read and written by the program; a write runs no
// handler, and the grayed state, which the user cannot produce, reads as not ticked.
#pragma once

#include <string>

#include "TControl.h"

class QCheckBox;

class TCheckBox : public TControl {
 public:
  static const TClass Class;
  static const TPublished& Members();
  const TClass& ClassType() const override { return Class; }

  explicit TCheckBox(TComponent* owner);

  void SetCaption(const std::string& caption);
  bool Checked() const;
  void SetChecked(bool checked);

 private:
  QCheckBox* box_;  // owned by TControl
};
