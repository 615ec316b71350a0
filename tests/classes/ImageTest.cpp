// Pictures: where they are drawn in their control, and what shows around them.
#include <QImage>
#include <QWidget>

#include "FormFixture.h"
#include "Published.h"
#include "QtBridge.h"
#include "TImage.h"
#include "TPanel.h"

namespace {

// Colours as #rrggbb, so that a failure reads.
std::string Hex(const QColor& color) {
  return color.name().toStdString();
}

// 7 x 5 pixels, no two alike; compiled into the test as :/images/ImageTestPicture.png.
const char* const kPicture = "ImageTestPicture";
constexpr int kPictureWidth = 7, kPictureHeight = 5;
// Four pixels wider and one higher than the picture, as the About box's picture is.
constexpr int kWidth = kPictureWidth + 4, kHeight = kPictureHeight + 1;
constexpr TColor kParentColor = TColor::FromRgb(0x336699);

class ImageTest : public FormFixture {
 protected:
  void SetUp() override {
    parent_ = Place<TPanel>(10, 20, 60, 40);
    parent_->SetColor(kParentColor);
    image_ = new TImage(form_.get());
    image_->SetParent(parent_);
    image_->SetLeft(3);
    image_->SetBottom(2);
    image_->SetWidth(kWidth);
    image_->SetHeight(kHeight);
  }
  // The control as it shows on its parent.
  QImage Shown() const {
    const QImage parent = parent_->Widget()->grab().toImage();
    return parent.copy(image_->Widget()->geometry());
  }
  static QImage Picture() { return QImage(QString(":/images/") + kPicture + ".png"); }

  TPanel* parent_ = nullptr;
  TImage* image_ = nullptr;
};

TEST_F(ImageTest, WithoutStretchThePictureSitsInTheLowerLeftCornerAtItsOwnSize) {
  image_->SetPicture(kPicture);
  ASSERT_TRUE(ShowForm());
  const QImage picture = Picture();
  ASSERT_EQ(picture.size(), QSize(kPictureWidth, kPictureHeight));
  const QImage shown = Shown();
  ASSERT_EQ(shown.size(), QSize(kWidth, kHeight));
  const int top = kHeight - kPictureHeight;
  for (int y = 0; y < kHeight; ++y)
    for (int x = 0; x < kWidth; ++x) {
      const bool onPicture = x < kPictureWidth && y >= top;
      // Around the picture the parent's background shows, not one of the image's own.
      const QColor expected =
          onPicture ? picture.pixelColor(x, y - top) : ResolveColor(kParentColor);
      EXPECT_EQ(Hex(shown.pixelColor(x, y)), Hex(expected)) << "at " << x << ", " << y;
    }
}

TEST_F(ImageTest, WithStretchThePictureFillsTheControl) {
  image_->SetPicture(kPicture);
  image_->SetStretch(true);
  ASSERT_TRUE(ShowForm());
  const QImage picture = Picture();
  const QImage shown = Shown();
  EXPECT_EQ(Hex(shown.pixelColor(0, 0)), Hex(picture.pixelColor(0, 0)));
  EXPECT_EQ(Hex(shown.pixelColor(kWidth - 1, 0)), Hex(picture.pixelColor(kPictureWidth - 1, 0)));
  EXPECT_EQ(Hex(shown.pixelColor(0, kHeight - 1)), Hex(picture.pixelColor(0, kPictureHeight - 1)));
  EXPECT_EQ(Hex(shown.pixelColor(kWidth - 1, kHeight - 1)),
            Hex(picture.pixelColor(kPictureWidth - 1, kPictureHeight - 1)));
}

TEST_F(ImageTest, APictureThatDoesNotExistIsRefusedAndTheShownOneStays) {
  image_->SetPicture(kPicture);
  try {
    image_->SetPicture("NoSuchPicture");
    ADD_FAILURE() << "a missing picture was taken";
  } catch (const EFormLoadError& error) {
    EXPECT_STREQ(error.what(), "no picture named NoSuchPicture");
  }
  EXPECT_EQ(image_->Picture(), kPicture);
  ASSERT_TRUE(ShowForm());
  EXPECT_EQ(Hex(Shown().pixelColor(0, kHeight - 1)),
            Hex(Picture().pixelColor(0, kPictureHeight - 1)));
}

TEST_F(ImageTest, WithoutAPictureOnlyTheParentShows) {
  ASSERT_TRUE(ShowForm());
  const QImage shown = Shown();
  for (int y = 0; y < kHeight; ++y)
    for (int x = 0; x < kWidth; ++x)
      EXPECT_EQ(Hex(shown.pixelColor(x, y)), Hex(ResolveColor(kParentColor)))
          << "at " << x << ", " << y;
}

}  // namespace
