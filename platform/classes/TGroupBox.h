// A frame that holds other controls. Its controls stand in the frame's own
// coordinates: Left and Bottom from the frame's lower-left corner. It takes no focus;
// the controls inside it come in the tab order of their own.
#pragma once

#include "TControl.h"

class TGroupBox : public TControl {
 public:
  ZARN_CLASS(TGroupBox, TControl);

  explicit TGroupBox(TComponent* owner);
};
