/*
 * Collects the parts of a font and builds the font only when applied; calling any setter, even
 * with 0 or an empty name, counts as setting it.
 */
#include "FontSetting.h"

#include <QWidget>

#include "QtBridge.h"

void FontSetting::SetName(const std::string& face) {
  face_ = face;
  set_ = true;
}
void FontSetting::SetSize(int points) {
  size_ = points;
  set_ = true;
}
void FontSetting::SetStyle(int style) {
  style_ = style;
  set_ = true;
}

void FontSetting::ApplyTo(QWidget& widget) const {
  if (set_) widget.setFont(DescriptionFont(face_, size_, style_ & fsBold));
}
