// Inside the layer only: the meeting points of our 8-bit texts, colours and
// fonts with Qt's.
#pragma once

#include <QColor>
#include <QFont>
#include <QString>
#include <string>

#include "Colors.h"

// Texts are Latin-1 bytes on our side of the boundary.
inline QString ToQt(const std::string& latin1) {
  return QString::fromLatin1(latin1.data(), static_cast<qsizetype>(latin1.size()));
}
inline std::string FromQt(const QString& text) {
  return text.toLatin1().toStdString();
}

QColor ResolveColor(TColor color);

// The descriptions' "WarpSans" faces become the system's sans-serif face.
QFont DescriptionFont(const std::string& face, int pointSize, bool bold);

// The height of the primary screen, to turn lower-left coordinates into Qt's top-left ones.
int ScreenHeight();
int ScreenWidth();

// A caption with "~" before its mnemonic letter ("~Ok") in Qt's form ("&Ok").
QString MnemonicText(const std::string& caption);

// Where the program's pictures are stored: ":/images/<name>.png".
QString PicturePath(const std::string& name);
