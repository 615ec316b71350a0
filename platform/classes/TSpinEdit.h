// A numeric field with up and down arrows, kept within MinValue to MaxValue.
// A write outside the range is ignored. Typing takes only digits, "+", "-" and ".";
// a typed whole number takes effect at once, in plain decimal and within the range
// (one beyond it becomes the bound); any other text leaves the value as it was and stays
// as typed, also when the focus leaves the field.
#pragma once

#include "TControl.h"

class SpinWidget;

class TSpinEdit : public TControl {
 public:
  ZARN_CLASS(TSpinEdit, TControl);

  explicit TSpinEdit(TComponent* owner);

  int Value() const;
  void SetValue(int value);
  int MinValue() const;
  int MaxValue() const;
  void SetMinValue(int value);
  void SetMaxValue(int value);

 private:
  SpinWidget* spin_;  // owned by TControl
};
