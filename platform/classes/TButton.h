// A push button. A click either sends the button's command to its window (the
// close command closes the form that owns the button) or runs OnClick. A default
// button is pressed by Enter, and by the keypad's Enter, typed anywhere in its
// window while it is enabled and visible.
#pragma once

#include <string>

#include "Events.h"
#include "TControl.h"

class QPushButton;
class DefaultKeyFilter;

class TButton : public TControl {
 public:
  ZARN_CLASS(TButton, TControl);

  explicit TButton(TComponent* owner);

  TNotifyEvent OnClick;

  QPushButton* Button() const { return button_; }
  void SetCaption(const std::string& caption);
  void SetCommand(int command) { command_ = command; }
  void SetDefault(bool isDefault);
  // What a press of the button by the user does.
  void Click();

 private:
  QPushButton* button_;  // owned by TControl
  DefaultKeyFilter* defaultKeys_ = nullptr;
  int command_ = 0;
};
