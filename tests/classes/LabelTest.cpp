// Labels: the size they take when their window is created.
#include <QFontMetrics>
#include <QLabel>

#include "FormFixture.h"
#include "TLabel.h"

namespace {

constexpr int kLeft = 190, kBottom = 147, kWidth = 40, kHeight = 20;
const char* const kCaption = "ZARN Frontend Version 3.2";

class LabelTest : public FormFixture {
 protected:
  void SetUp() override {
    label_ = Place<TLabel>(kLeft, kBottom, kWidth, kHeight);
    label_->SetCaption(kCaption);
  }
  QLabel* qlabel() const { return static_cast<QLabel*>(label_->Widget()); }
  // The lower-left corner, measured as the descriptions measure it.
  QPoint LowerLeft() const {
    return {qlabel()->x(), form_->ClientHeight() - qlabel()->geometry().bottom() - 1};
  }

  TLabel* label_ = nullptr;
};

TEST_F(LabelTest, WithoutAutoSizeKeepsItsStoredSize) {
  ASSERT_TRUE(ShowForm());
  EXPECT_EQ(qlabel()->size(), QSize(kWidth, kHeight));
}

TEST_F(LabelTest, AutoSizeTakesTheTextsSizeAndKeepsTheLowerLeftCorner) {
  label_->SetAutoSize(true);
  ASSERT_TRUE(ShowForm());
  const QSize text = QFontMetrics(qlabel()->font()).boundingRect({}, 0, kCaption).size();
  EXPECT_EQ(qlabel()->size(), text);
  EXPECT_EQ(label_->Width(), qlabel()->width());
  EXPECT_EQ(LowerLeft(), QPoint(kLeft, kBottom));
}

TEST_F(LabelTest, AWrappingAutoSizeLabelKeepsItsWidthAndTakesTheLinesItNeeds) {
  label_->SetAutoSize(true);
  label_->SetWordWrap(true);
  ASSERT_TRUE(ShowForm());
  EXPECT_EQ(qlabel()->width(), kWidth);
  EXPECT_GT(qlabel()->height(), QFontMetrics(qlabel()->font()).height());
  EXPECT_EQ(LowerLeft(), QPoint(kLeft, kBottom));
}

TEST_F(LabelTest, TakesNoFocus) {
  EXPECT_EQ(qlabel()->focusPolicy(), Qt::NoFocus);
}

}  // namespace
