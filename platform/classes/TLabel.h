// A static text. It takes no focus. With AutoSize it takes the size of its text in
// its font each time its window is created; Left and Bottom stay where they are.
// A label with a FocusControl names that control: a screen reader reads the label's
// caption as the control's name.
#pragma once

#include <string>

#include "TControl.h"

class LabelWidget;

class TLabel : public TControl {
 public:
  ZARN_CLASS(TLabel, TControl);

  explicit TLabel(TComponent* owner);

  void SetCaption(const std::string& caption);
  std::string Caption() const;
  void SetAutoSize(bool autoSize) { autoSize_ = autoSize; }
  // A text wider than the label goes on on further lines, broken at blanks.
  void SetWordWrap(bool wrap);
  void SetFocusControl(TControl* control);

 private:
  void FitText();
  void NameFocusControl();

  LabelWidget* label_;  // owned by TControl
  bool autoSize_ = false;
};
