// Bitmap buttons: the standard pictures beside the caption on the button's own face,
// and a kind that gives the picture only, none of a default button's keys.
#include <QImage>
#include <QPushButton>

#include "FormFixture.h"
#include "TBitBtn.h"
#include "TCheckBox.h"

namespace {

constexpr QRgb kGlyphBackground = qRgb(204, 204, 204);

class BitBtnTest : public FormFixture {
 protected:
  void SetUp() override {
    button_ = Place<TBitBtn>(286, 9, 80, 30);
    button_->SetCaption("OK");
    button_->OnClick = [this](TObject* sender) {
      EXPECT_EQ(sender, button_);
      ++clicks_;
    };
    other_ = Place<TCheckBox>(10, 100, 112, 20);
  }
  QPushButton* qbutton() const { return button_->Button(); }

  // How many pixels of the button as drawn on the screen have exactly that colour.
  int PixelsOf(QRgb colour) const {
    const QImage face = qbutton()->grab().toImage().convertToFormat(QImage::Format_RGB32);
    int count = 0;
    for (int y = 0; y < face.height(); ++y)
      for (int x = 0; x < face.width(); ++x) count += face.pixel(x, y) == colour;
    return count;
  }

  TBitBtn* button_ = nullptr;
  TCheckBox* other_ = nullptr;
  int clicks_ = 0;
};

struct KindCase {
  int kind;
  const char* glyph;
  QRgb bright;  // the bright shade of the picture's mark
  QRgb other;   // the other kind's mark, which must not show
};

void PrintTo(const KindCase& c, std::ostream* os) {
  *os << "Kind " << c.kind;
}

class BitBtnKindTest : public BitBtnTest, public ::testing::WithParamInterface<KindCase> {};

TEST_P(BitBtnKindTest, ShowsTheStandardPictureOnTheButtonFaceWithoutItsBackground) {
  const int greyBefore = PixelsOf(kGlyphBackground);
  button_->SetKind(GetParam().kind);
  ASSERT_TRUE(ShowForm());
  EXPECT_EQ(button_->Kind(), GetParam().kind);
  EXPECT_EQ(button_->Glyph(), GetParam().glyph);
  EXPECT_EQ(qbutton()->text(), "OK");
  EXPECT_GT(PixelsOf(GetParam().bright), 10);
  EXPECT_EQ(PixelsOf(GetParam().other), 0);
  // The picture's grey square is left out; the face shows through it.
  EXPECT_LE(PixelsOf(kGlyphBackground), greyBefore + 10);
}

INSTANTIATE_TEST_SUITE_P(Kinds, BitBtnKindTest,
                         ::testing::Values(KindCase{TBitBtn::bkOK, "StdBmpOk", qRgb(0, 255, 0),
                                                    qRgb(255, 0, 0)},
                                           KindCase{TBitBtn::bkCancel, "StdBmpCancel",
                                                    qRgb(255, 0, 0), qRgb(0, 255, 0)}));

TEST_F(BitBtnTest, ANamedGlyphReplacesTheKindsAndTheEmptyNameShowsNone) {
  button_->SetKind(TBitBtn::bkOK);
  button_->SetGlyph("StdBmpCancel");
  EXPECT_EQ(PixelsOf(qRgb(0, 255, 0)), 0);
  EXPECT_GT(PixelsOf(qRgb(255, 0, 0)), 10);
  button_->SetGlyph("");
  EXPECT_TRUE(qbutton()->icon().isNull());
  EXPECT_EQ(PixelsOf(qRgb(255, 0, 0)), 0);
}

TEST_F(BitBtnTest, AKindOrPictureThatDoesNotExistIsRefusedAndTheShownOneStays) {
  button_->SetKind(TBitBtn::bkCancel);
  for (int kind : {-1, 3, 10}) EXPECT_THROW(button_->SetKind(kind), EFormLoadError) << kind;
  EXPECT_THROW(button_->SetGlyph("NoSuchPicture"), EFormLoadError);
  EXPECT_EQ(button_->Kind(), TBitBtn::bkCancel);
  EXPECT_EQ(button_->Glyph(), "StdBmpCancel");
  EXPECT_GT(PixelsOf(qRgb(255, 0, 0)), 10);
}

// The OK kind makes no default button: Enter elsewhere in the window presses nothing.
TEST_F(BitBtnTest, EnterAndSpacePressTheFocusedButtonOnlyOnce) {
  button_->SetKind(TBitBtn::bkOK);
  ASSERT_TRUE(ShowForm());
  other_->Widget()->setFocus();
  QTest::keyClick(other_->Widget(), Qt::Key_Return);
  EXPECT_EQ(clicks_, 0);
  qbutton()->setFocus();
  QTest::keyClick(qbutton(), Qt::Key_Return);
  EXPECT_EQ(clicks_, 1);
  QTest::keyClick(qbutton(), Qt::Key_Enter, Qt::KeypadModifier);
  EXPECT_EQ(clicks_, 2);
  QTest::keyClick(qbutton(), Qt::Key_Space);
  EXPECT_EQ(clicks_, 3);
  QTest::keyClick(qbutton(), Qt::Key_Escape);
  EXPECT_EQ(clicks_, 3);
  EXPECT_TRUE(form_->Showing());
}

// Default comes from the push button: Enter anywhere, once, also on the button itself.
TEST_F(BitBtnTest, ADefaultBitmapButtonIsPressedOnceByEnterWhereverTheFocusIs) {
  button_->SetDefault(true);
  ASSERT_TRUE(ShowForm());
  QTest::keyClick(other_->Widget(), Qt::Key_Return);
  EXPECT_EQ(clicks_, 1);
  qbutton()->setFocus();
  QTest::keyClick(qbutton(), Qt::Key_Return);
  EXPECT_EQ(clicks_, 2);
}

}  // namespace
