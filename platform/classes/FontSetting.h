// A component's font as its description gives it (Font.Name, Font.Size, Font.Style), put
// on its widget. A widget whose description sets no part of it keeps the font it inherits.
#pragma once

#include <string>

class QWidget;

class FontSetting {
 public:
  enum Style { fsBold = 1 };

  void SetName(const std::string& face);
  void SetSize(int points);
  void SetStyle(int style);
  void ApplyTo(QWidget& widget) const;

 private:
  std::string face_;
  int size_ = 0;
  int style_ = 0;
  bool set_ = false;
};
