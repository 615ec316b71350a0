// Labels: the size they take when their window is created, and the control each names
// for a screen reader.
#include <QAccessible>
#include <QCheckBox>
#include <QFontMetrics>
#include <QLabel>
#include <functional>

#include "CaseName.h"
#include "FormFixture.h"
#include "TCheckBox.h"
#include "TEdit.h"
#include "TLabel.h"
#include "TSpinEdit.h"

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

QString AccessibleName(QWidget* widget) {
  QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(widget);
  return accessible ? accessible->text(QAccessible::Name) : QString();
}

// The kinds of control a label stands beside.
struct NamedCase {
  const char* what;
  std::function<TControl*(FormFixture& form)> place;
};

void PrintTo(const NamedCase& c, std::ostream* os) {
  *os << c.what;
}

class FocusControlTest : public LabelTest, public ::testing::WithParamInterface<NamedCase> {
 protected:
  TControl* PlaceControl() { return GetParam().place(*this); }
};

// Whichever the loader sets first, the caption or the focus control, the control reads as
// the caption; the texts on the screen stay as they were.
TEST_P(FocusControlTest, TheControlReadsAsTheLabelsCaption) {
  TControl* control = PlaceControl();
  label_->SetFocusControl(control);
  ASSERT_TRUE(ShowForm());
  EXPECT_EQ(AccessibleName(control->Widget()), kCaption);
  label_->SetCaption("Debug:");
  EXPECT_EQ(AccessibleName(control->Widget()), "Debug:");
  EXPECT_EQ(qlabel()->text(), "Debug:");
  EXPECT_EQ(qlabel()->buddy(), control->Widget());
}

INSTANTIATE_TEST_SUITE_P(
    Kinds, FocusControlTest,
    ::testing::Values(
        NamedCase{"spin field",
                  [](FormFixture& f) -> TControl* { return f.Place<TSpinEdit>(99, 79, 100, 22); }},
        NamedCase{"entry field",
                  [](FormFixture& f) -> TControl* { return f.Place<TEdit>(98, 205, 237, 22); }},
        // A check box would otherwise read as its caption, which does not show.
        NamedCase{"check box",
                  [](FormFixture& f) -> TControl* {
                    auto* box = f.Place<TCheckBox>(101, 49, 17, 20);
                    box->SetCaption("Chb_Debug1");
                    return box;
                  }}),
    CaseName<NamedCase>);

}  // namespace
