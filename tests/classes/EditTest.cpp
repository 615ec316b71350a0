// An entry field under the user's hand: how much it takes, which characters it leaves
// out, and the Latin-1 text the program reads and writes.
#include <QApplication>
#include <QClipboard>
#include <QLineEdit>
#include <string>

#include "CaseName.h"
#include "FormFixture.h"
#include "TEdit.h"

namespace {

class EditTest : public FormFixture {
 protected:
  void SetUp() override {
    edit_ = Place<TEdit>(98, 205, 237, 22);
    ASSERT_TRUE(ShowForm());
    qedit()->setFocus();
  }
  QLineEdit* qedit() const { return static_cast<QLineEdit*>(edit_->Widget()); }

  // One key per character, as a keyboard layout or an input method sends it.
  void Type(const QString& text) {
    for (char32_t c : text.toUcs4()) {
      const QString character = QString::fromUcs4(&c, 1);
      QTest::sendKeyEvent(QTest::Click, qedit(), Qt::Key_unknown, character, Qt::NoModifier);
    }
  }

  void Paste(const QString& text) {
    QApplication::clipboard()->setText(text);
    QTest::keyClick(qedit(), Qt::Key_V, Qt::ControlModifier);
  }

  TEdit* edit_ = nullptr;
};

struct InputCase {
  const char* what;
  QString input;
  std::string text;  // Latin-1 bytes afterwards
};

void PrintTo(const InputCase& c, std::ostream* os) {
  *os << c.what;
}

const InputCase kInputCases[] = {
    {"Ascii", "host.example.org", "host.example.org"},
    {"Latin1Letters", QString::fromUtf8("Grüße née"),
     "Gr\xFC\xDF"
     "e n\xE9"
     "e"},
    {"EuroSign", QString::fromUtf8("a€b"), "ab"},
    {"OutsideTheBasicPlane", QString::fromUtf8("x😀y"), "xy"},
    {"CombiningMark", QString::fromUtf8("e\u0301t\u00E9"), "et\xE9"},
    {"OnlyForeign", QString::fromUtf8("Ω€"), ""},
};

class EditInputTest : public EditTest, public ::testing::WithParamInterface<InputCase> {};

TEST_P(EditInputTest, TypedTextKeepsOnlyLatin1Characters) {
  Type(GetParam().input);
  EXPECT_EQ(edit_->Text(), GetParam().text);
}

TEST_P(EditInputTest, PastedTextKeepsOnlyLatin1CharactersAndTypingGoesOnAtTheEnd) {
  Paste(GetParam().input);
  Type("!");
  EXPECT_EQ(edit_->Text(), GetParam().text + "!");
}

INSTANTIATE_TEST_SUITE_P(Inputs, EditInputTest, ::testing::ValuesIn(kInputCases),
                         CaseName<InputCase>);

TEST_F(EditTest, TheUserCannotEnterMoreThanMaxLength) {
  edit_->SetMaxLength(70);
  QTest::keyClicks(qedit(), QString(75, 'h'));
  EXPECT_EQ(edit_->Text(), std::string(70, 'h'));
  edit_->Clear();
  Paste(QString(100, 'p'));
  EXPECT_EQ(edit_->Text(), std::string(70, 'p'));
}

// A paste that the limit cuts in the middle of a two-part character keeps no half of it.
TEST_F(EditTest, TheLimitCutsNoCharacterInTwo) {
  edit_->SetMaxLength(70);
  Paste(QString(69, 'a') + QString::fromUtf8("😀b"));
  EXPECT_EQ(edit_->Text(), std::string(69, 'a'));
  EXPECT_EQ(qedit()->text(), QString(69, 'a'));
}

TEST_F(EditTest, WithoutMaxLengthTheFieldTakes255Characters) {
  EXPECT_EQ(edit_->MaxLength(), 255);
  Paste(QString(300, 'x'));
  EXPECT_EQ(edit_->Text().size(), 255u);
}

TEST_F(EditTest, TheProgramsLatin1TextShowsAsItsCharactersAndReadsBackUnchanged) {
  const std::string bytes = "caf\xE9-\xFF\xA0.example";
  edit_->SetText(bytes);
  EXPECT_EQ(qedit()->text(), QString::fromUtf8("café-ÿ\u00A0.example"));
  EXPECT_EQ(edit_->Text(), bytes);
  edit_->Clear();
  EXPECT_EQ(edit_->Text(), "");
  EXPECT_TRUE(qedit()->text().isEmpty());
}

}  // namespace
