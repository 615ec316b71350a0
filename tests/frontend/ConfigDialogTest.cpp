// The account configuration dialog as the user meets it: opened by a double click on
// an account row without a modal loop, loaded from the account each time it becomes
// the active window, stored by OK, emptied by Cancel, and its fields' own rules.
#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QScreen>
#include <QSpinBox>
#include <QTableView>
#include <QTest>
#include <cstring>
#include <ostream>
#include <string>
#include <vector>

#include "CaseName.h"
#include "ProgramStartUp.h"

namespace {

// What the dialog's fields hold, or an account's fields as the dialog would show them.
struct Fields {
  std::string Host, MxHost;
  bool BackMx;
  std::string ProxyServ;
  int ProxyPort;
  bool Debug, Static;
  bool operator==(const Fields&) const = default;
};

void PrintTo(const Fields& f, std::ostream* os) {
  *os << "{" << f.Host << ", " << f.MxHost << ", " << f.BackMx << ", " << f.ProxyServ << ", "
      << f.ProxyPort << ", " << f.Debug << ", " << f.Static << "}";
}

const Fields kEmptyFields{"", "", false, "", 0, false, false};

Fields FieldsOf(const TAccount& a) {
  return {a.Host.Text(),     a.MxHost.Text(), IsSet(a.BackMx), a.ProxyServ.Text(),
          a.ProxyPort.Get(), IsSet(a.Debug),  IsSet(a.Static)};
}

// Ten accounts that differ in every field; odd ones are active.
TSettings StoredAccounts() {
  TSettings s;
  for (int n = 1; n <= kAccountCount; ++n) {
    TAccount& a = s.Accounts[n - 1];
    const std::string number = std::to_string(n);
    a.Active = n % 2;
    a.Host.Assign("host" + number + ".example.org");
    a.Reserved = static_cast<std::uint8_t>(0xA0 + n);
    a.MxHost.Assign("mx" + number + ".example.org");
    a.BackMx = n % 2;
    a.ProxyServ.Assign("proxy" + number + ".example.net");
    a.ProxyPort.Set(static_cast<std::int16_t>(8000 / 2 + n));
    a.Debug = n % 3 == 0;
    a.Static = n % 4 == 0;
  }
  s.ScanInterval = 5;
  return s;
}

bool SameBytes(const TAccount& a, const TAccount& b) {
  return std::memcmp(&a, &b, sizeof a) == 0;
}

class ConfigDialogTest : public ProgramStartUp {
 protected:
  // The program as its message loop finds it: the main window on the screen and active,
  // the dialog built and hidden. With the updater's configuration the stored accounts
  // are loaded; without it the front end is inert, with empty accounts and no settings file.
  void StartProgram(bool withUpdaterConfig = true, const TSettings& stored = StoredAccounts()) {
    if (withUpdaterConfig) {
      WriteUpdaterConfig();
      WriteSettings(stored);
      stored_ = stored;
    }
    ASSERT_NO_FATAL_FAILURE(CreateMainWindow());
    Application->CreateForm(F_Config);
    ASSERT_NE(F_Config, nullptr);
    const TNotifyEvent start = F_Config->OnActivate;
    ASSERT_TRUE(start);
    F_Config->OnActivate = [this, start](TObject* sender) {
      ++activations_;
      start(sender);
    };
    F_Main->Show();
    ASSERT_TRUE(QTest::qWaitForWindowActive(F_Main->Widget()));
  }

  static QWidget* Dialog() { return F_Config->Widget(); }
  static QTableView* Table() { return static_cast<QTableView*>(F_Main->Stg_Account->Widget()); }

  // Mouse input goes to the main window, as the window system delivers it.
  static QPoint CellCentre(int col, int row) {
    const QRect cell = Table()->visualRect(Table()->model()->index(row, col));
    return Table()->viewport()->mapTo(F_Main->Widget(), cell.center());
  }
  static void SelectCell(int col, int row) {
    QTest::mouseClick(F_Main->Widget()->windowHandle(), Qt::LeftButton, {}, CellCentre(col, row));
  }
  static void DoubleClickCell(int col, int row) {
    QTest::mouseDClick(F_Main->Widget()->windowHandle(), Qt::LeftButton, {}, CellCentre(col, row));
  }
  // A double click on an account row that opens the dialog and makes it the active window.
  static void OpenAccount(int row) {
    DoubleClickCell(kHostColumn, row);
    ASSERT_TRUE(QTest::qWaitForWindowActive(Dialog()));
  }

  static void ActivateMainWindow() {
    F_Main->Widget()->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(F_Main->Widget()));
  }
  // The user comes back to the dialog, as a click into it does.
  static void ActivateDialog() {
    Dialog()->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(Dialog()));
  }

  static Fields Shown() {
    return {F_Config->E_Host1->Text(),        F_Config->E_MxHost1->Text(),
            F_Config->Chb_BackMX1->Checked(), F_Config->E_Proxyserv1->Text(),
            F_Config->Sp_Port->Value(),       F_Config->Chb_Debug1->Checked(),
            F_Config->Chb_Static1->Checked()};
  }
  Fields Stored(int n) const { return FieldsOf(stored_.Accounts[n - 1]); }
  static const TAccount& Account(int n) { return Settings.Accounts[n - 1]; }

  // The user's input: a click into a field, its text selected and typed over.
  static void TypeOver(QWidget* field, const QString& keys) {
    QTest::mouseClick(field, Qt::LeftButton, {}, QPoint(5, field->height() / 2));
    QTest::keyClick(field, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClick(field, Qt::Key_Delete);
    QTest::keyClicks(field, keys);
  }
  static void TypeOver(TEdit* edit, const QString& keys) { TypeOver(edit->Widget(), keys); }
  static void ClickBox(TCheckBox* box) {
    QTest::mouseClick(box->Widget(), Qt::LeftButton, {}, QPoint(8, 10));
  }
  static void Click(TBitBtn* button) { QTest::mouseClick(button->Widget(), Qt::LeftButton); }

  // Every field changed, as a user changes them.
  static void EditEveryField() {
    TypeOver(F_Config->E_Host1, "new.example.org");
    TypeOver(F_Config->E_MxHost1, "newmx.example.org");
    ClickBox(F_Config->Chb_BackMX1);
    TypeOver(F_Config->E_Proxyserv1, "newproxy.example.net");
    TypeOver(F_Config->Sp_Port->Widget(), "321");
    ClickBox(F_Config->Chb_Debug1);
    ClickBox(F_Config->Chb_Static1);
  }

  static QPoint CentredLowerLeft() {
    const QSize screen = QGuiApplication::primaryScreen()->geometry().size();
    const QSize frame = Dialog()->frameGeometry().size();
    return {std::max(0, (screen.width() - frame.width()) / 2),
            std::max(0, (screen.height() - frame.height()) / 2)};
  }

  TSettings stored_;
  int activations_ = 0;
};

struct CellCase {
  const char* what;
  int row, col;
};

class OpeningTest : public ConfigDialogTest, public ::testing::WithParamInterface<CellCase> {};

// The column of the double click plays no part.
TEST_P(OpeningTest, ADoubleClickOnAnAccountRowOpensTheDialogCentredShowingThatAccount) {
  const auto [what, row, col] = GetParam();
  ASSERT_NO_FATAL_FAILURE(StartProgram());
  DoubleClickCell(col, row);
  ASSERT_TRUE(QTest::qWaitForWindowActive(Dialog()));
  EXPECT_EQ(SelectedRow, row);
  EXPECT_EQ(Shown(), Stored(row));
  EXPECT_EQ(activations_, 1);
  EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
  EXPECT_EQ(QPoint(F_Config->Left(), F_Config->Bottom()), CentredLowerLeft());
  EXPECT_EQ(F_Config->Caption(), "Configuration");
  EXPECT_EQ(Dialog()->windowFlags() & (Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint |
                                       Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint),
            Qt::WindowFlags());
}

INSTANTIATE_TEST_SUITE_P(Rows, OpeningTest,
                         ::testing::Values(CellCase{"Row3Column0", 3, kHostColumn},
                                           CellCase{"Row3Column1", 3, kStatusColumn},
                                           CellCase{"Row1Column1", 1, kStatusColumn},
                                           CellCase{"Row10Column0", 10, kHostColumn}),
                         CaseName<CellCase>);

TEST_F(ConfigDialogTest, TheHeadingRowOpensTheAccountOfTheSelectedCellAndNothingBeforeOne) {
  ASSERT_NO_FATAL_FAILURE(StartProgram());
  DoubleClickCell(kHostColumn, 0);
  QTest::qWait(50);
  EXPECT_FALSE(F_Config->Showing());
  EXPECT_EQ(SelectedRow, 0);
  EXPECT_EQ(activations_, 0);

  SelectCell(kStatusColumn, 5);
  DoubleClickCell(kStatusColumn, 0);
  ASSERT_TRUE(QTest::qWaitForWindowActive(Dialog()));
  EXPECT_EQ(SelectedRow, 5);
  EXPECT_EQ(Shown(), Stored(5));
}

TEST_F(ConfigDialogTest, OpensAgainAndAgainAndCentredAfterTheUserMovedIt) {
  ASSERT_NO_FATAL_FAILURE(StartProgram());
  for (int round = 1; round <= 4; ++round) {
    ASSERT_NO_FATAL_FAILURE(OpenAccount(round));
    EXPECT_EQ(QPoint(F_Config->Left(), F_Config->Bottom()), CentredLowerLeft()) << round;
    EXPECT_EQ(Shown(), Stored(round)) << round;
    Dialog()->move(20 * round, 10);
    Click(round % 2 ? F_Config->Btn_Ok : F_Config->Btn_Cancle);
    EXPECT_FALSE(F_Config->Showing()) << round;
  }
  EXPECT_EQ(activations_, 4);
}

TEST_F(ConfigDialogTest, WhatWasTypedIsReplacedByTheStoredAccountWhenTheUserComesBack) {
  ASSERT_NO_FATAL_FAILURE(StartProgram());
  ASSERT_NO_FATAL_FAILURE(OpenAccount(6));
  EditEveryField();
  ASSERT_NE(Shown(), Stored(6));
  ASSERT_NO_FATAL_FAILURE(ActivateMainWindow());
  EXPECT_TRUE(F_Config->Showing());
  EXPECT_NE(Shown(), Stored(6));  // nothing runs while the dialog is not active
  ASSERT_NO_FATAL_FAILURE(ActivateDialog());
  EXPECT_EQ(Shown(), Stored(6));
  EXPECT_TRUE(SameBytes(Account(6), stored_.Accounts[5]));
}

TEST_F(ConfigDialogTest, AnotherRowChosenWhileOpenIsLoadedAndStoredOnlyOnceTheUserComesBack) {
  ASSERT_NO_FATAL_FAILURE(StartProgram());
  ASSERT_NO_FATAL_FAILURE(OpenAccount(2));
  ASSERT_NO_FATAL_FAILURE(ActivateMainWindow());
  DoubleClickCell(kHostColumn, 7);
  QTest::qWait(50);
  EXPECT_EQ(SelectedRow, 7);
  EXPECT_EQ(QApplication::activeWindow(), F_Main->Widget());
  EXPECT_EQ(Shown(), Stored(2));
  EXPECT_EQ(activations_, 1);

  ASSERT_NO_FATAL_FAILURE(ActivateDialog());
  EXPECT_EQ(Shown(), Stored(7));
  TypeOver(F_Config->E_Host1, "seven.example.org");
  Click(F_Config->Btn_Ok);
  EXPECT_EQ(Account(7).Host.Text(), "seven.example.org");
  EXPECT_EQ(Cell(kHostColumn, 7), "seven.example.org");
  EXPECT_TRUE(SameBytes(Account(2), stored_.Accounts[1]));
  EXPECT_EQ(Cell(kHostColumn, 2), Stored(2).Host);
}

TEST_F(ConfigDialogTest, OkStoresEveryFieldAndRefillsTheHostColumnAndLeavesTheRestAlone) {
  ASSERT_NO_FATAL_FAILURE(StartProgram());
  ASSERT_NO_FATAL_FAILURE(OpenAccount(4));
  EditEveryField();
  Click(F_Config->Btn_Ok);

  EXPECT_FALSE(F_Config->Showing());
  const Fields before = Stored(4);
  EXPECT_EQ(FieldsOf(Account(4)),
            (Fields{"new.example.org", "newmx.example.org", !before.BackMx, "newproxy.example.net",
                    321, !before.Debug, !before.Static}));
  EXPECT_EQ(Account(4).Active, stored_.Accounts[3].Active);
  EXPECT_EQ(Account(4).Reserved, stored_.Accounts[3].Reserved);
  EXPECT_EQ(Cell(kHostColumn, 4), "new.example.org");
  for (int n = 1; n <= kAccountCount; ++n) {
    if (n == 4) continue;
    EXPECT_TRUE(SameBytes(Account(n), stored_.Accounts[n - 1])) << n;
  }
  EXPECT_EQ(Settings.ScanInterval, 5);
}

TEST_F(ConfigDialogTest, OkWithEverythingEmptyStoresAnEmptyAccountThatStaysActive) {
  ASSERT_NO_FATAL_FAILURE(StartProgram());
  ASSERT_NO_FATAL_FAILURE(OpenAccount(3));  // active, backup MX and debug ticked
  for (TEdit* edit : {F_Config->E_Host1, F_Config->E_MxHost1, F_Config->E_Proxyserv1})
    TypeOver(edit, "");
  TypeOver(F_Config->Sp_Port->Widget(), "0");
  ClickBox(F_Config->Chb_BackMX1);
  ClickBox(F_Config->Chb_Debug1);
  ASSERT_EQ(Shown(), kEmptyFields);
  Click(F_Config->Btn_Ok);
  EXPECT_EQ(FieldsOf(Account(3)), kEmptyFields);
  EXPECT_EQ(Account(3).Active, 1);
  EXPECT_EQ(Cell(kHostColumn, 3), "");
}

// Without zarn.conf the host column is never filled, but the account is changed in
// memory all the same, and the close of the main window saves it.
TEST_F(ConfigDialogTest, WithoutTheUpdaterConfigOkChangesNoCellButTheCloseSavesTheAccount) {
  ASSERT_NO_FATAL_FAILURE(StartProgram(false));
  ASSERT_NO_FATAL_FAILURE(OpenAccount(4));
  EXPECT_EQ(Shown(), kEmptyFields);
  TypeOver(F_Config->E_Host1, "abc");
  Click(F_Config->Btn_Ok);
  EXPECT_EQ(Account(4).Host.Text(), "abc");
  EXPECT_EQ(Cell(kHostColumn, 4), "");
  F_Main->Close();
  EXPECT_EQ(ReadSettings().Accounts[3].Host.Text(), "abc");
}

TEST_F(ConfigDialogTest, AnyNonZeroFlagTicksItsBoxAndOkStoresItAsOne) {
  TSettings stored = StoredAccounts();
  stored.Accounts[0].BackMx = 2;
  stored.Accounts[0].Debug = 0x80;
  stored.Accounts[0].Static = 0xFF;
  ASSERT_NO_FATAL_FAILURE(StartProgram(true, stored));
  ASSERT_NO_FATAL_FAILURE(OpenAccount(1));
  EXPECT_TRUE(F_Config->Chb_BackMX1->Checked());
  EXPECT_TRUE(F_Config->Chb_Debug1->Checked());
  EXPECT_TRUE(F_Config->Chb_Static1->Checked());
  Click(F_Config->Btn_Ok);
  EXPECT_EQ(Account(1).BackMx, 1);
  EXPECT_EQ(Account(1).Debug, 1);
  EXPECT_EQ(Account(1).Static, 1);
}

TEST_F(ConfigDialogTest, TheTextFieldsTakeSeventyCharactersAndAStoredSeventyShowsWhole) {
  TSettings stored = StoredAccounts();
  stored.Accounts[8].ProxyServ.Assign(std::string(70, 'p'));
  ASSERT_NO_FATAL_FAILURE(StartProgram(true, stored));
  ASSERT_NO_FATAL_FAILURE(OpenAccount(9));
  EXPECT_EQ(F_Config->E_Proxyserv1->Text(), std::string(70, 'p'));
  const std::pair<TEdit*, char> typed[] = {
      {F_Config->E_Host1, 'h'}, {F_Config->E_MxHost1, 'm'}, {F_Config->E_Proxyserv1, 'q'}};
  for (const auto& [edit, letter] : typed) {
    TypeOver(edit, QString(75, QChar(letter)));
    EXPECT_EQ(edit->Text(), std::string(70, letter)) << edit->Name();  // no more can be typed
  }
  Click(F_Config->Btn_Ok);
  EXPECT_EQ(Account(9).Host.Text(), std::string(70, 'h'));
  EXPECT_EQ(Account(9).MxHost.Text(), std::string(70, 'm'));
  EXPECT_EQ(Account(9).ProxyServ.Text(), std::string(70, 'q'));
}

struct PortCase {
  const char* what;
  const char* keys;  // typed into the emptied port field of account 2 (stored port 4002)
  const char* text;  // what the field shows once the focus has left it
  int stored;        // the port that OK stores
};

void PrintTo(const PortCase& c, std::ostream* os) {
  *os << c.what;
}

class PortFieldTest : public ConfigDialogTest, public ::testing::WithParamInterface<PortCase> {};

TEST_P(PortFieldTest, TheFieldLeftShowsWhatTypingMadeOfItAndOkStoresItsNumber) {
  ASSERT_NO_FATAL_FAILURE(StartProgram());
  ASSERT_NO_FATAL_FAILURE(OpenAccount(2));
  QWidget* port = F_Config->Sp_Port->Widget();
  TypeOver(port, GetParam().keys);
  QTest::keyClick(port, Qt::Key_Tab);
  ASSERT_FALSE(port->hasFocus());
  EXPECT_EQ(static_cast<QSpinBox*>(port)->text().toStdString(), GetParam().text);
  Click(F_Config->Btn_Ok);
  EXPECT_EQ(Account(2).ProxyPort.Get(), GetParam().stored);
}

INSTANTIATE_TEST_SUITE_P(
    Keys, PortFieldTest,
    ::testing::Values(PortCase{"above the range", "6000", "5000", 5000},
                      PortCase{"negative", "-3", "0", 0},
                      PortCase{"a letter among digits", "8a0", "80", 80},
                      PortCase{"the maximum", "5000", "5000", 5000}, PortCase{"zero", "0", "0", 0},
                      // An emptied field keeps its last number, and its text as typed.
                      PortCase{"emptied", "", "", 4002}, PortCase{"lone minus", "-", "-", 4002}),
    CaseName<PortCase>);

struct StoredPortCase {
  const char* what;
  std::int16_t stored;  // account 1's port in the settings file
  int shownBefore;      // what the field showed before, -1: nothing (first opening)
  int shown;
};

void PrintTo(const StoredPortCase& c, std::ostream* os) {
  *os << c.what;
}

class StoredPortTest : public ConfigDialogTest,
                       public ::testing::WithParamInterface<StoredPortCase> {};

// A port beyond the field's range is not shown: the field keeps what it had, and OK
// stores that.
TEST_P(StoredPortTest, AStoredPortOutsideTheRangeLeavesTheFieldAsItWas) {
  TSettings stored = StoredAccounts();
  stored.Accounts[0].ProxyPort.Set(GetParam().stored);
  stored.Accounts[1].ProxyPort.Set(static_cast<std::int16_t>(GetParam().shownBefore));
  ASSERT_NO_FATAL_FAILURE(StartProgram(true, stored));
  if (GetParam().shownBefore >= 0) {
    ASSERT_NO_FATAL_FAILURE(OpenAccount(2));
    Dialog()->close();  // by the window system: the fields stay as they are
    ASSERT_NO_FATAL_FAILURE(ActivateMainWindow());
  }
  ASSERT_NO_FATAL_FAILURE(OpenAccount(1));
  EXPECT_EQ(F_Config->Sp_Port->Value(), GetParam().shown);
  EXPECT_EQ(static_cast<QSpinBox*>(F_Config->Sp_Port->Widget())->text().toInt(), GetParam().shown);
  Click(F_Config->Btn_Ok);
  EXPECT_EQ(Account(1).ProxyPort.Get(), GetParam().shown);
}

INSTANTIATE_TEST_SUITE_P(Ports, StoredPortTest,
                         ::testing::Values(StoredPortCase{"AboveFirstOpening", 6000, -1, 0},
                                           StoredPortCase{"NegativeFirstOpening", -1, -1, 0},
                                           StoredPortCase{"AboveAfterAnother", 6000, 77, 77},
                                           StoredPortCase{"LowestAfterAnother", -32768, 5000, 5000},
                                           StoredPortCase{"InRangeAfterAnother", 5000, 77, 5000}),
                         CaseName<StoredPortCase>);

TEST_F(ConfigDialogTest, CancelEmptiesTheFieldsAndTheNextOpeningShowsTheStoredAccount) {
  ASSERT_NO_FATAL_FAILURE(StartProgram());
  ASSERT_NO_FATAL_FAILURE(OpenAccount(3));
  EditEveryField();
  Click(F_Config->Btn_Cancle);
  EXPECT_FALSE(F_Config->Showing());
  EXPECT_EQ(Shown(), kEmptyFields);
  EXPECT_TRUE(SameBytes(Account(3), stored_.Accounts[2]));
  EXPECT_EQ(Cell(kHostColumn, 3), Stored(3).Host);

  ASSERT_NO_FATAL_FAILURE(ActivateMainWindow());
  ASSERT_NO_FATAL_FAILURE(OpenAccount(3));
  EXPECT_EQ(Shown(), Stored(3));
}

TEST_F(ConfigDialogTest, AWindowSystemCloseStoresNothingAndEmptiesNothing) {
  ASSERT_NO_FATAL_FAILURE(StartProgram());
  ASSERT_NO_FATAL_FAILURE(OpenAccount(8));
  TypeOver(F_Config->E_Host1, "typed.example.org");
  Dialog()->close();
  EXPECT_FALSE(F_Config->Showing());
  EXPECT_EQ(F_Config->E_Host1->Text(), "typed.example.org");
  EXPECT_TRUE(SameBytes(Account(8), stored_.Accounts[7]));

  ASSERT_NO_FATAL_FAILURE(ActivateMainWindow());
  ASSERT_NO_FATAL_FAILURE(OpenAccount(8));
  EXPECT_EQ(Shown(), Stored(8));
}

TEST_F(ConfigDialogTest, ClosingTheMainWindowWhileTheDialogIsOpenSavesOnlyWhatOkStored) {
  ASSERT_NO_FATAL_FAILURE(StartProgram());
  ASSERT_NO_FATAL_FAILURE(OpenAccount(1));
  TypeOver(F_Config->E_Host1, "confirmed.example.org");
  Click(F_Config->Btn_Ok);
  ASSERT_NO_FATAL_FAILURE(ActivateMainWindow());
  ASSERT_NO_FATAL_FAILURE(OpenAccount(2));
  TypeOver(F_Config->E_Host1, "only-typed.example.org");
  F_Main->Close();
  const TSettings saved = ReadSettings();
  EXPECT_EQ(saved.Accounts[0].Host.Text(), "confirmed.example.org");
  EXPECT_EQ(saved.Accounts[1].Host.Text(), Stored(2).Host);
}

// Within the frame the port field comes last, though it stands above the debug box.
TEST_F(ConfigDialogTest, TabRunsThroughTheButtonsThenTheAccountsFieldsWithThePortLast) {
  ASSERT_NO_FATAL_FAILURE(StartProgram());
  ASSERT_NO_FATAL_FAILURE(OpenAccount(1));
  const std::vector<TControl*> order = {
      F_Config->Btn_Ok,      F_Config->Btn_Cancle,   F_Config->E_Host1,    F_Config->E_MxHost1,
      F_Config->Chb_BackMX1, F_Config->E_Proxyserv1, F_Config->Chb_Debug1, F_Config->Chb_Static1,
      F_Config->Sp_Port,     F_Config->Btn_Ok};
  F_Config->Btn_Ok->Widget()->setFocus();
  for (std::size_t i = 0; i < order.size(); ++i) {
    QWidget* focus = QApplication::focusWidget();
    ASSERT_NE(focus, nullptr);
    EXPECT_TRUE(focus == order[i]->Widget() || order[i]->Widget()->isAncestorOf(focus))
        << "step " << i << ": " << order[i]->Name() << " expected, "
        << focus->metaObject()->className() << " has the focus";
    QTest::keyClick(focus, Qt::Key_Tab);
  }
}

// Neither button is a default or a cancel button: Enter in a field and Escape do
// nothing; Enter on the button that has the focus presses it.
TEST_F(ConfigDialogTest, EnterActsOnlyOnTheFocusedButtonAndEscapeDoesNothing) {
  ASSERT_NO_FATAL_FAILURE(StartProgram());
  ASSERT_NO_FATAL_FAILURE(OpenAccount(5));
  TypeOver(F_Config->E_Host1, "entered.example.org");
  QTest::keyClick(F_Config->E_Host1->Widget(), Qt::Key_Return);
  QTest::keyClick(F_Config->E_Host1->Widget(), Qt::Key_Escape);
  QTest::keyClick(F_Config->Sp_Port->Widget(), Qt::Key_Return);
  EXPECT_TRUE(F_Config->Showing());
  EXPECT_EQ(Account(5).Host.Text(), Stored(5).Host);

  F_Config->Btn_Ok->Widget()->setFocus();
  QTest::keyClick(F_Config->Btn_Ok->Widget(), Qt::Key_Return);
  EXPECT_FALSE(F_Config->Showing());
  EXPECT_EQ(Account(5).Host.Text(), "entered.example.org");
}

// Only a dialog shown before any row was chosen meets this: it edits no account.
TEST_F(ConfigDialogTest, ShownWithoutAChosenAccountTheDialogEditsNone) {
  ASSERT_NO_FATAL_FAILURE(StartProgram());
  F_Config->Show();
  ASSERT_TRUE(QTest::qWaitForWindowActive(Dialog()));
  EXPECT_EQ(Shown(), kEmptyFields);
  TypeOver(F_Config->E_Host1, "nowhere.example.org");
  Click(F_Config->Btn_Ok);
  EXPECT_FALSE(F_Config->Showing());
  for (int n = 1; n <= kAccountCount; ++n)
    EXPECT_TRUE(SameBytes(Account(n), stored_.Accounts[n - 1])) << n;
}

}  // namespace
