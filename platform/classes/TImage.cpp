/*
 * Looks up a picture by its published name and hands the pixmap to a widget that paints it. The
 * setters only store into that widget and ask for a repaint, so drawing uses whatever it holds by
 * then.
 */
#include "TImage.h"

#include <QPainter>
#include <QPixmap>
#include <QWidget>

#include "QtBridge.h"

// Paints nothing but the picture, so that the parent's background shows around it.
class ImageWidget : public QWidget {
 public:
  QPixmap Picture;
  bool Stretch = false;

 protected:
  void paintEvent(QPaintEvent*) override {
    if (Picture.isNull()) return;
    QPainter painter(this);
    if (Stretch) {
      painter.drawPixmap(rect(), Picture);
      return;
    }
    // Qt counts y downwards: a picture 20 pixels high in a control of 50 starts at y 30, and one
    // of 60 starts at -10 and loses its top.
    painter.drawPixmap(0, height() - Picture.height(), Picture);
  }
};

const TPublished& TImage::Members() {
  static const TPublished published = Publish<TImage>()
                                          .Text("Picture", &TImage::SetPicture)
                                          .Boolean("Stretch", &TImage::SetStretch)
                                          .Done();
  return published;
}

TImage::TImage(TComponent* owner)
    : TControl(owner, new ImageWidget), image_(static_cast<ImageWidget*>(Widget())) {
  image_->setFocusPolicy(Qt::NoFocus);
}

void TImage::SetPicture(const std::string& name) {
  const QPixmap picture(PicturePath(name));
  // Tested before anything is stored, so picture_ and the pixmap shown keep naming the same
  // picture.
  if (picture.isNull()) throw EFormLoadError("no picture named " + name);
  image_->Picture = picture;
  picture_ = name;
  image_->update();
}

void TImage::SetStretch(bool stretch) {
  image_->Stretch = stretch;
  image_->update();
}

bool TImage::Stretch() const {
  return image_->Stretch;
}
