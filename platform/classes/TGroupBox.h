// A frame that holds other controls. Its controls stand in the frame's own
// coordinates: Left and Bottom from the frame's lower-left corner. It takes no focus;
// the controls inside it come in the tab order of their own.
#pragma once

#include "TControl.h"

class TGroupBox : public TControl {
 public:
  static const TClass Class;
  static const TPublished& Members();
  const TClass& ClassType() const override { return Class; }

  explicit TGroupBox(TComponent* owner);
};
