/*
 * Converts colours, fonts, captions and picture names into Qt's types and reads the size of the
 * primary screen. Nothing is cached: palette and system font are read at each call, so a returned
 * value does not follow a later change.
 */
#include "QtBridge.h"

#include <QApplication>
#include <QFontDatabase>
#include <QPalette>
#include <QScreen>

QColor ResolveColor(TColor color) {
  using S = TColor::SystemColor;
  const QPalette palette = QApplication::palette();
  switch (color.System) {
    case S::None:
      return QColor(QRgb(color.Rgb));
    case S::DlgWindow:
      return palette.color(QPalette::Window);
    case S::Window:
      return palette.color(QPalette::Base);
    case S::WindowText:
      return palette.color(QPalette::WindowText);
    case S::BtnFace:
      return palette.color(QPalette::Button);
    case S::BtnText:
      return palette.color(QPalette::ButtonText);
    case S::BtnShadow:
      return palette.color(QPalette::Dark);
    case S::BtnHighlight:
      return palette.color(QPalette::Light);
  }
  // Reached only by a value outside the enumeration; the colour returned is invalid.
  return {};
}

QFont DescriptionFont(const std::string& face, int pointSize, bool bold) {
  QFont font = QFontDatabase::systemFont(QFontDatabase::GeneralFont);
  font.setStyleHint(QFont::SansSerif);
  // WarpSans is a narrow face; the windows were laid out for its widths.
  font.setStretch(QFont::SemiCondensed);
  // Without a positive size the system font keeps its own, as Qt accepts only sizes above 0.
  if (pointSize > 0) font.setPointSize(pointSize);
  // A face such as "WarpSans Bold" asks for weight by its name, even when the bold flag is false.
  const bool boldFace = face.find("Bold") != std::string::npos;
  font.setBold(bold || boldFace);
  return font;
}

int ScreenHeight() {
  const QScreen* screen = QGuiApplication::primaryScreen();
  return screen ? screen->geometry().height() : 0;
}

int ScreenWidth() {
  const QScreen* screen = QGuiApplication::primaryScreen();
  return screen ? screen->geometry().width() : 0;
}

QString MnemonicText(const std::string& caption) {
  QString text = ToQt(caption);
  // Literal ampersands must be doubled first, or the one made from "~" would be doubled too:
  // "~Save & Exit" becomes "&Save && Exit".
  text.replace('&', "&&");
  text.replace('~', '&');
  return text;
}

QString PicturePath(const std::string& name) {
  return ":/images/" + ToQt(name) + ".png";
}
