// Push buttons: OnClick, the close command and the default button's Enter key.
#include <QPushButton>

#include "FormFixture.h"
#include "TButton.h"
#include "TCheckBox.h"

namespace {

// Each case runs on a new fixture, so clicks_ starts at 0 and counts only that case's presses.
class ButtonTest : public FormFixture {
 protected:
  void SetUp() override {
    // The form is not shown here, so a case can still set the command or the default before
    // ShowForm().
    button_ = Place<TButton>(127, 4, 100, 35);
    button_->SetCaption("~Ok");
    button_->OnClick = [this](TObject* sender) {
      EXPECT_EQ(sender, button_);
      ++clicks_;
    };
    // A second control that can hold the focus, so that Enter is typed somewhere other than in the
    // button.
    other_ = Place<TCheckBox>(10, 100, 112, 20);
  }
  QPushButton* qbutton() const { return button_->Button(); }

  TButton* button_ = nullptr;
  TCheckBox* other_ = nullptr;
  int clicks_ = 0;
};

TEST_F(ButtonTest, AClickRunsOnClickOnce) {
  ASSERT_TRUE(ShowForm());
  QTest::mouseClick(qbutton(), Qt::LeftButton);
  EXPECT_EQ(clicks_, 1);
  // The "~" of the caption reaches Qt as "&", its own mark for the shortcut letter.
  EXPECT_EQ(qbutton()->text(), "&Ok");
}

TEST_F(ButtonTest, TheCloseCommandClosesTheOwningForm) {
  button_->SetCommand(TForm::cmClose);
  ASSERT_TRUE(ShowForm());
  QTest::mouseClick(qbutton(), Qt::LeftButton);
  EXPECT_FALSE(form_->Showing());
  EXPECT_EQ(clicks_, 0);
}

TEST_F(ButtonTest, EnterTypedInAnotherControlPressesTheDefaultButton) {
  button_->SetDefault(true);
  ASSERT_TRUE(ShowForm());
  other_->Widget()->setFocus();
  QTest::keyClick(other_->Widget(), Qt::Key_Return);
  EXPECT_EQ(clicks_, 1);
  // Qt reports the keypad's Enter as another key than Return, so both are tried.
  QTest::keyClick(other_->Widget(), Qt::Key_Enter, Qt::KeypadModifier);
  EXPECT_EQ(clicks_, 2);
  // The default button itself with the focus: one press, not two.
  qbutton()->setFocus();
  QTest::keyClick(qbutton(), Qt::Key_Return);
  EXPECT_EQ(clicks_, 3);
}

TEST_F(ButtonTest, EnterPressesNoButtonThatIsNotTheDefaultOrIsDisabled) {
  ASSERT_TRUE(ShowForm());
  QTest::keyClick(other_->Widget(), Qt::Key_Return);
  EXPECT_EQ(clicks_, 0);
  button_->SetDefault(true);
  // The button is the default by now, so only its disabled state can stop the press.
  qbutton()->setEnabled(false);
  QTest::keyClick(other_->Widget(), Qt::Key_Return);
  EXPECT_EQ(clicks_, 0);
}

}  // namespace
