// A panel: an area with a bevelled edge that holds other controls, placed from its
// lower-left corner like those of a form. Each bevel is one pixel wide; the inner one
// lies inside the outer one. A lowered bevel has its top and left edges in the button
// shadow colour and its bottom and right edges in the button highlight colour, a raised
// one the other way round. The panel takes no focus.
#pragma once

#include "TControl.h"

class PanelWidget;

class TPanel : public TControl {
 public:
  ZARN_CLASS(TPanel, TControl);

  explicit TPanel(TComponent* owner);

  enum Bevel { bvNone = 0, bvLowered = 1, bvRaised = 2 };
  // A bevel of another number is refused.
  void SetBevelOuter(int bevel);
  void SetBevelInner(int bevel);
  int BevelOuter() const;
  int BevelInner() const;

 private:
  PanelWidget* panel_;  // owned by TControl
};
