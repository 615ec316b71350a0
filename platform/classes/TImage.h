// A picture among the program's images (:/images/<name>.png). Without Stretch it is
// drawn at its own size with its lower-left corner on the control's lower-left corner,
// and the rest of the control shows the background of its parent; with Stretch it fills
// the control. The picture takes no focus.
#pragma once

#include <string>

#include "TControl.h"

class ImageWidget;

class TImage : public TControl {
 public:
  ZARN_CLASS(TImage, TControl);

  explicit TImage(TComponent* owner);

  // A name that no picture has is refused; the picture shown stays.
  void SetPicture(const std::string& name);
  const std::string& Picture() const { return picture_; }
  void SetStretch(bool stretch);
  bool Stretch() const;

 private:
  ImageWidget* image_;  // owned by TControl
  std::string picture_;
};
