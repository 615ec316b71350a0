// The interval field under the user's hand: what typing, pasting and the arrows make
// of its value and text, that leaving the field keeps them, and which writes by the
// program it ignores.
#include <QAccessible>
#include <QAccessibleValueInterface>
#include <QApplication>
#include <QClipboard>
#include <QKeySequence>
#include <QLineEdit>
#include <QSpinBox>
#include <QStyle>
#include <QStyleOptionSpinBox>
#include <functional>
#include <string>

#include "CaseName.h"
#include "FormFixture.h"
#include "TEdit.h"
#include "TSpinEdit.h"

namespace {

// One text put over the field's starting text, and what the field must hold afterwards. An input
// that is not taken as a number leaves value at kStartValue.
struct TextCase {
  const char* input;
  int value;         // afterwards
  const char* text;  // afterwards
};

void PrintTo(const TextCase& c, std::ostream* os) {
  *os << '"' << c.input << '"';
}

constexpr int kStartValue = 5;

class SpinEditTest : public FormFixture {
 protected:
  // The range is set before the value because the field ignores a value outside its range. The
  // focus is set last, once the form is shown and active, since the keys of the cases are meant
  // for a field that has it.
  void SetUp() override {
    field_ = Place<TSpinEdit>(107, 10, 43, 22);
    field_->SetMinValue(1);
    field_->SetMaxValue(60);
    field_->SetValue(kStartValue);
    next_ = Place<TEdit>(200, 10, 100, 22);
    ASSERT_TRUE(ShowForm());
    spin()->setFocus();
  }

  QSpinBox* spin() const { return static_cast<QSpinBox*>(field_->Widget()); }
  // QSpinBox keeps its lineEdit() protected, so the text is read from the child widget. Unlike
  // Value(), this shows a text that is no number, such as "-".
  std::string Text() const { return spin()->findChild<QLineEdit*>()->text().toStdString(); }

  void SelectAll() { QTest::keyClick(spin(), Qt::Key_A, Qt::ControlModifier); }

  // Replaces the whole text in one change, as a paste over it does.
  void PasteOverText(const QString& text) {
    // With everything selected, the next key or paste replaces the old text instead of adding to
    // it.
    SelectAll();
    if (text.isEmpty()) {
      QTest::keyClick(spin(), Qt::Key_Delete);
      return;
    }
    QApplication::clipboard()->setText(text);
    QTest::keyClick(spin(), Qt::Key_V, Qt::ControlModifier);
  }

  // Leaves the field as a click into the next control does.
  void LeaveField() {
    next_->Widget()->setFocus(Qt::MouseFocusReason);
    // A failed ASSERT returns from this helper only. Callers wrap the call in
    // ASSERT_NO_FATAL_FAILURE so that the test stops too.
    ASSERT_FALSE(spin()->hasFocus());
  }

  TSpinEdit* field_ = nullptr;
  TEdit* next_ = nullptr;  // the next control in the tab order
};

class SpinEditPasteTest : public SpinEditTest, public ::testing::WithParamInterface<TextCase> {};

TEST_P(SpinEditPasteTest, OneChangeOfTheTextGivesValueAndText) {
  PasteOverText(GetParam().input);
  EXPECT_EQ(field_->Value(), GetParam().value);
  EXPECT_EQ(Text(), GetParam().text);
}

// The range is 1 to 60 and the value starts at 5. "75" is cut to 60, and "0" and "-3" are raised
// to 1, with the text rewritten to match. "4." and "1.5" stay as text, but the value remains 5.
// "12a" is refused whole, so the old "5" is still there.
INSTANTIATE_TEST_SUITE_P(
    Texts, SpinEditPasteTest,
    ::testing::Values(TextCase{"75", 60, "60"}, TextCase{"0", 1, "1"}, TextCase{"-3", 1, "1"},
                      TextCase{"007", 7, "7"}, TextCase{"+5", 5, "5"}, TextCase{"60", 60, "60"},
                      TextCase{"1", 1, "1"}, TextCase{"99999999999999999999", 60, "60"},
                      TextCase{"", kStartValue, ""}, TextCase{"-", kStartValue, "-"},
                      TextCase{"+", kStartValue, "+"}, TextCase{"4.", kStartValue, "4."},
                      TextCase{"1.5", kStartValue, "1.5"}, TextCase{"5-", kStartValue, "5-"},
                      // A text with other characters is not taken.
                      TextCase{"12a", kStartValue, "5"}));

class SpinEditTypingTest : public SpinEditTest, public ::testing::WithParamInterface<TextCase> {};

// Key by key, each key's change of the text takes effect at once.
TEST_P(SpinEditTypingTest, KeysOverTheSelectedTextGiveValueAndText) {
  SelectAll();
  QTest::keyClicks(spin(), GetParam().input);
  EXPECT_EQ(field_->Value(), GetParam().value);
  EXPECT_EQ(Text(), GetParam().text);
}

// For "07", the "0" becomes 1 at once and the "7" is added to it, which gives 17. For "4.", the
// "4" has already set the value before the point arrives, so the value is 4, where pasting "4."
// leaves it at 5. The letters of "x4y2z" are dropped one by one, and a refused space does not even
// remove the selected "5".
INSTANTIATE_TEST_SUITE_P(Keys, SpinEditTypingTest,
                         ::testing::Values(TextCase{"75", 60, "60"},
                                           // "0" alone is below the range already.
                                           TextCase{"07", 17, "17"}, TextCase{"x4y2z", 42, "42"},
                                           TextCase{"4.", 4, "4."}, TextCase{" ", kStartValue, "5"},
                                           TextCase{"-", kStartValue, "-"}));

// The ways a user leaves a field, after which Qt's spin box would write the value's text back.
struct LeaveCase {
  const char* what;
  // Called with the spin box itself, while it has the focus. It may use ASSERT macros, as it
  // returns nothing.
  std::function<void(QWidget& field)> leave;
};

void PrintTo(const LeaveCase& c, std::ostream* os) {
  *os << c.what;
}

// Another window of the program becomes the active one.
void ActivateAnotherWindow(QWidget&) {
  // This window lives only until the function returns, so the caller checks the field after it has
  // gone again.
  QWidget other;
  other.show();
  other.activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(&other));
}

void HideAndShowTheWindow(QWidget& field) {
  field.window()->hide();
  field.window()->show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(field.window()));
}

class SpinEditLeaveTest : public SpinEditTest, public ::testing::WithParamInterface<LeaveCase> {};

// The emptied field stays empty: the value in force stays what it was.
TEST_P(SpinEditLeaveTest, AnEmptiedFieldStaysEmptyAndKeepsItsValue) {
  PasteOverText("");
  // A fatal failure inside leave ends only that function; without this macro the checks below
  // would run on a field that was never left.
  ASSERT_NO_FATAL_FAILURE(GetParam().leave(*spin()));
  EXPECT_EQ(Text(), "");
  EXPECT_EQ(field_->Value(), kStartValue);
}

INSTANTIATE_TEST_SUITE_P(
    Ways, SpinEditLeaveTest,
    ::testing::Values(LeaveCase{"tab to the next control",
                                [](QWidget& field) {
                                  // Tab has to move the focus for the case to mean anything, so
                                  // that is checked here and not taken for granted.
                                  QTest::keyClick(&field, Qt::Key_Tab);
                                  ASSERT_FALSE(field.hasFocus());
                                }},
                      LeaveCase{"enter",
                                [](QWidget& field) { QTest::keyClick(&field, Qt::Key_Return); }},
                      LeaveCase{"another window active", ActivateAnotherWindow},
                      LeaveCase{"window hidden and shown", HideAndShowTheWindow}),
    CaseName<LeaveCase>);

// Here text is what remains after the focus has moved on, while input is what was pasted before.
struct LeftTextCase {
  const char* what;
  const char* input;
  const char* text;  // once the focus has left
  int value;
};

void PrintTo(const LeftTextCase& c, std::ostream* os) {
  *os << c.what;
}

class SpinEditLeftTextTest : public SpinEditTest,
                             public ::testing::WithParamInterface<LeftTextCase> {};

// Leaving the field changes nothing that typing made of it.
TEST_P(SpinEditLeftTextTest, LeavingTheFieldKeepsTheTypedText) {
  PasteOverText(GetParam().input);
  ASSERT_NO_FATAL_FAILURE(LeaveField());
  EXPECT_EQ(Text(), GetParam().text);
  EXPECT_EQ(field_->Value(), GetParam().value);
}

// "75" and "+5" are already rewritten to "60" and "5" by the paste, so leaving the field has
// nothing to add. The other texts are not numbers in force, and they must outlast the loss of
// focus with the value still 5.
INSTANTIATE_TEST_SUITE_P(Texts, SpinEditLeftTextTest,
                         ::testing::Values(LeftTextCase{"empty", "", "", kStartValue},
                                           LeftTextCase{"lone minus", "-", "-", kStartValue},
                                           LeftTextCase{"lone plus", "+", "+", kStartValue},
                                           LeftTextCase{"trailing point", "4.", "4.", kStartValue},
                                           LeftTextCase{"fraction", "1.5", "1.5", kStartValue},
                                           LeftTextCase{"above the range", "75", "60", 60},
                                           LeftTextCase{"plus sign", "+5", "5", 5}),
                         CaseName<LeftTextCase>);

// Back in the left field, the arrows and typing work from the value in force.
TEST_F(SpinEditTest, AFieldLeftEmptyStepsAndTakesTypingAsBefore) {
  PasteOverText("");
  ASSERT_NO_FATAL_FAILURE(LeaveField());
  spin()->setFocus(Qt::MouseFocusReason);
  // The text is empty but the value is still 5, so one step down gives 4.
  QTest::keyClick(spin(), Qt::Key_Down);
  EXPECT_EQ(field_->Value(), kStartValue - 1);
  EXPECT_EQ(Text(), "4");
  PasteOverText("");
  ASSERT_NO_FATAL_FAILURE(LeaveField());
  spin()->setFocus(Qt::MouseFocusReason);
  // The value in force is 4 by now. The first "3" gives 3 and the second 33, both inside the
  // range, so nothing is corrected on the way.
  QTest::keyClicks(spin(), "33");
  EXPECT_EQ(field_->Value(), 33);
  EXPECT_EQ(Text(), "33");
}

TEST_F(SpinEditTest, WritesOutsideTheRangeAreIgnored) {
  // 0 and 61 lie just outside the bounds. They are ignored and not moved to the nearest bound,
  // unlike a number the user types.
  for (int outside : {0, 61, -1}) {
    field_->SetValue(outside);
    EXPECT_EQ(field_->Value(), kStartValue) << outside;
    EXPECT_EQ(Text(), "5") << outside;
  }
  // The upper bound itself belongs to the range.
  field_->SetValue(60);
  EXPECT_EQ(field_->Value(), 60);
  EXPECT_EQ(Text(), "60");
}

TEST_F(SpinEditTest, AnIgnoredWriteKeepsATypedText) {
  PasteOverText("");
  // The value is 5 before and after, so only the text can tell whether the ignored write touched
  // the field: it must not bring "5" back.
  field_->SetValue(0);
  EXPECT_EQ(Text(), "");
  EXPECT_EQ(field_->Value(), kStartValue);
}

struct ArrowCase {
  int from;
  Qt::Key key;
  int presses;
  int value;
};

// Names a case by its key, such as "Up x3 from 59".
void PrintTo(const ArrowCase& c, std::ostream* os) {
  *os << QKeySequence(c.key).toString().toStdString() << " x" << c.presses << " from " << c.from;
}

class SpinEditArrowTest : public SpinEditTest, public ::testing::WithParamInterface<ArrowCase> {};

TEST_P(SpinEditArrowTest, ArrowsStepByOneAndStopAtTheBounds) {
  // The start must lie within 1 to 60, or the write is ignored and the steps begin at 5.
  field_->SetValue(GetParam().from);
  for (int i = 0; i < GetParam().presses; ++i) QTest::keyClick(spin(), GetParam().key);
  EXPECT_EQ(field_->Value(), GetParam().value);
  EXPECT_EQ(Text(), std::to_string(GetParam().value));
}

// From 59, the first of three presses reaches 60 and the other two change nothing. Page Up is a
// step of ten in Qt, so from 58 it would pass the bound and must stop at 60; Page Down from 3
// stops at 1 in the same way.
INSTANTIATE_TEST_SUITE_P(
    Steps, SpinEditArrowTest,
    ::testing::Values(ArrowCase{5, Qt::Key_Up, 1, 6}, ArrowCase{5, Qt::Key_Down, 1, 4},
                      ArrowCase{59, Qt::Key_Up, 3, 60}, ArrowCase{2, Qt::Key_Down, 3, 1},
                      ArrowCase{58, Qt::Key_PageUp, 1, 60}, ArrowCase{3, Qt::Key_PageDown, 1, 1}));

// The arrows step from the value in force while the text is not a number.
TEST_F(SpinEditTest, ArrowStepsFromTheValueWhileTheTextIsCleared) {
  PasteOverText("");
  QTest::keyClick(spin(), Qt::Key_Up);
  // The step starts from the 5 in force, not from zero or the minimum.
  EXPECT_EQ(field_->Value(), kStartValue + 1);
  EXPECT_EQ(Text(), "6");
}

TEST_F(SpinEditTest, ClickOnTheUpArrowStopsAtTheMaximum) {
  field_->SetValue(59);
  // The arrows are not widgets of their own, only areas that the style lays out. The option is
  // filled by hand because the spin box's own initStyleOption() is protected, and the style then
  // tells where the up arrow lies.
  QStyleOptionSpinBox option;
  option.initFrom(spin());
  option.rect = spin()->rect();
  option.subControls = QStyle::SC_All;
  option.frame = true;
  const QPoint up = spin()
                        ->style()
                        ->subControlRect(QStyle::CC_SpinBox, &option, QStyle::SC_SpinBoxUp, spin())
                        .center();
  QTest::mouseClick(spin(), Qt::LeftButton, {}, up);
  // The first click goes from 59 to 60; this one must leave the value there.
  QTest::mouseClick(spin(), Qt::LeftButton, {}, up);
  EXPECT_EQ(field_->Value(), 60);
  EXPECT_EQ(Text(), "60");
}

TEST_F(SpinEditTest, AScreenReaderReadsTheValue) {
  PasteOverText("007");
  QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(spin());
  ASSERT_NE(accessible, nullptr);
  // Only some accessible objects offer a value, and the pointer is used right below.
  ASSERT_NE(accessible->valueInterface(), nullptr);
  // "007" counts as 7, and the reader must get that number with the field's own upper bound.
  EXPECT_EQ(accessible->valueInterface()->currentValue().toInt(), 7);
  EXPECT_EQ(accessible->valueInterface()->maximumValue().toInt(), 60);
}

}  // namespace
