// An account box: its state as the program writes and reads it, before and after the
// window is on the screen.
#include <QAccessible>
#include <QCheckBox>

#include "FormFixture.h"
#include "TCheckBox.h"

namespace {

class CheckBoxTest : public FormFixture {
 protected:
  void SetUp() override {
    box_ = Place<TCheckBox>(17, 269, 17, 20);
    box_->SetCaption("Cb_Host_1");
    QObject::connect(qbox(), &QCheckBox::clicked, [this] { ++clicks_; });
  }
  QCheckBox* qbox() const { return static_cast<QCheckBox*>(box_->Widget()); }

  TCheckBox* box_ = nullptr;
  int clicks_ = 0;
};

TEST_F(CheckBoxTest, AStateWrittenBeforeTheWindowIsShownShowsThenAndRunsNoHandler) {
  box_->SetChecked(true);
  EXPECT_TRUE(box_->Checked());
  ASSERT_TRUE(ShowForm());
  EXPECT_EQ(qbox()->checkState(), Qt::Checked);
  EXPECT_TRUE(box_->Checked());
  box_->SetChecked(false);
  EXPECT_EQ(qbox()->checkState(), Qt::Unchecked);
  EXPECT_EQ(clicks_, 0);
}

TEST_F(CheckBoxTest, ReadsWhatTheUserTicked) {
  ASSERT_TRUE(ShowForm());
  QTest::mouseClick(qbox(), Qt::LeftButton, {}, QPoint(8, 10));
  EXPECT_TRUE(box_->Checked());
  QTest::keyClick(qbox(), Qt::Key_Space);
  EXPECT_FALSE(box_->Checked());
}

TEST_F(CheckBoxTest, TheGrayedStateReadsAsNotTicked) {
  qbox()->setTristate(true);
  qbox()->setCheckState(Qt::PartiallyChecked);
  EXPECT_FALSE(box_->Checked());
}

// A screen reader reads the name the box is given, never the caption that does not show.
TEST_F(CheckBoxTest, AScreenReaderReadsItsAccessibleNameAndTheCaptionStays) {
  box_->SetAccessibleName("Update account 1");
  ASSERT_TRUE(ShowForm());
  QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(qbox());
  ASSERT_NE(accessible, nullptr);
  EXPECT_EQ(accessible->text(QAccessible::Name), "Update account 1");
  EXPECT_EQ(qbox()->text(), "Cb_Host_1");
}

// The caption is the box's own name; the designed width cuts it off.
TEST_F(CheckBoxTest, KeepsItsDesignedSizeOnTheScreen) {
  ASSERT_TRUE(ShowForm());
  EXPECT_EQ(qbox()->geometry(), QRect(17, 319 - 269 - 20, 17, 20));
}

}  // namespace
