#include "TBitBtn.h"

#include <QBitmap>
#include <QIcon>
#include <QImage>
#include <QPixmap>
#include <QPushButton>

#include "QtBridge.h"

namespace {
constexpr const char* kStandardGlyphs[] = {"", "StdBmpOk", "StdBmpCancel"};
constexpr int kGlyphSize = 20;

// The picture with its background colour, taken from the lower-left corner, left clear
// so that the button's own face shows through it.
QPixmap GlyphPixmap(const QImage& image) {
  QPixmap pixmap = QPixmap::fromImage(image);
  const QColor background = image.pixelColor(0, image.height() - 1);
  pixmap.setMask(pixmap.createMaskFromColor(background, Qt::MaskInColor));
  return pixmap;
}
}  // namespace

const TPublished& TBitBtn::Members() {
  static const TPublished published = Publish<TBitBtn>()
                                          .Integer("Kind", &TBitBtn::SetKind)
                                          .Text("Glyph", &TBitBtn::SetGlyph)
                                          .Done();
  return published;
}

TBitBtn::TBitBtn(TComponent* owner) : TButton(owner) {
  Button()->setIconSize(QSize(kGlyphSize, kGlyphSize));
  // Enter presses the button that has the focus, as Space does, in any window.
  Button()->setAutoDefault(true);
}

void TBitBtn::SetKind(int kind) {
  if (kind < bkCustom || kind > bkCancel)
    throw EFormLoadError("Kind " + std::to_string(kind) + " has no standard picture");
  if (kind != bkCustom) SetGlyph(kStandardGlyphs[kind]);
  kind_ = kind;
}

void TBitBtn::SetGlyph(const std::string& name) {
  if (name.empty()) {
    Button()->setIcon(QIcon());
    glyph_.clear();
    return;
  }
  const QImage image(PicturePath(name));
  if (image.isNull()) throw EFormLoadError("no picture named " + name);
  Button()->setIcon(QIcon(GlyphPixmap(image)));
  glyph_ = name;
}
