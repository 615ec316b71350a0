// What the main window shows when it has been created, for the situations a user
// starts the program in.
#include <gtest/gtest.h>

#include <sched.h>

#include <filesystem>

#include "CaseName.h"
#include "LocalAddress.h"
#include "ProgramStartUp.h"

namespace {

// Accounts counts from 0, while boxes and grid rows count from 1: Accounts[1] is shown by box 2
// and row 2, Accounts[4] by box 5 and row 5, Accounts[6] by row 7.
TSettings StoredSettings() {
  TSettings s;
  s.Accounts[1].Active = 1;
  s.Accounts[1].Host.Assign("a.example.org");
  s.Accounts[4].Active = 2;  // any non-zero byte is set
  s.Accounts[4].Host.Assign("b.example.org");
  // Has a host but no Active byte, so row 7 tells a restored host apart from a ticked account.
  s.Accounts[6].Host.Assign("not-active.example.org");
  s.ScanInterval = 30;
  s.WinLeft.Set(100);
  s.WinBottom.Set(200);
  return s;
}

// The window as it stands when no settings are taken over: headings present, account rows blank.
// Interval 1, left 273 and bottom 302 differ from the 30, 100 and 200 of StoredSettings, so a file
// that was read after all would show here.
void ExpectInert() {
  EXPECT_FALSE(ConfigLoaded);
  EXPECT_EQ(F_Main->Stg_Account->CellText(kHostColumn, 0), "Host");
  EXPECT_EQ(F_Main->Stg_Account->CellText(kStatusColumn, 0), "Status");
  for (int n = 1; n <= kAccountCount; ++n) {
    EXPECT_FALSE(F_Main->AccountBox(n)->Checked()) << n;
    EXPECT_EQ(F_Main->Stg_Account->CellText(kHostColumn, n), "") << n;
    EXPECT_EQ(F_Main->Stg_Account->CellText(kStatusColumn, n), "") << n;
  }
  EXPECT_FALSE(F_Main->CB_UpdateStart->Checked());
  EXPECT_EQ(F_Main->Sp_Intervall->Value(), 1);
  EXPECT_EQ(F_Main->Left(), 273);
  EXPECT_EQ(F_Main->Bottom(), 302);
  // Row 7 is looked at afterwards because StoredSettings gives it a host; a reload that did read
  // the file would fill that cell.
  F_Main->RELOAD(F_Main);  // does nothing for the whole run
  EXPECT_EQ(F_Main->Stg_Account->CellText(kHostColumn, 7), "");
}

using StartUpTest = ProgramStartUp;

TEST_F(StartUpTest, WithoutUpdaterConfigNothingIsRestored) {
  CreateMainWindow();
  ExpectInert();
}

// Expects the same as the test without any file, so the settings file alone must make no
// difference.
TEST_F(StartUpTest, WithoutUpdaterConfigASettingsFileIsNotRead) {
  WriteSettings(StoredSettings());
  CreateMainWindow();
  ExpectInert();
}

// Only the name zarn.conf has to exist. The tick in box 2, from Accounts[1], shows that the
// settings were read too.
TEST_F(StartUpTest, UpdaterConfigAsADirectoryMakesTheFrontEndActive) {
  std::filesystem::create_directory("zarn.conf");
  WriteSettings(StoredSettings());
  CreateMainWindow();
  EXPECT_TRUE(ConfigLoaded);
  EXPECT_TRUE(F_Main->AccountBox(2)->Checked());
}

TEST_F(StartUpTest, SavedSettingsComeBack) {
  WriteUpdaterConfig();
  TSettings stored = StoredSettings();
  // An update pass during creation would replace the "Local IP: " texts compared below.
  stored.UpdateAtStart = 0;
  WriteSettings(stored);
  CreateMainWindow();

  EXPECT_TRUE(ConfigLoaded);
  EXPECT_EQ(F_Main->Sp_Intervall->Value(), 30);
  EXPECT_EQ(F_Main->Left(), 100);
  EXPECT_EQ(F_Main->Bottom(), 200);
  const std::string status = "Local IP: " + LocalIPv4Address();
  for (int n = 1; n <= kAccountCount; ++n) {
    // Boxes 2 and 5 belong to Accounts[1] and Accounts[4]. Row 7 is not active, so its status must
    // stay empty although its host is shown.
    const bool active = n == 2 || n == 5;
    EXPECT_EQ(F_Main->AccountBox(n)->Checked(), active) << n;
    EXPECT_EQ(Cell(kStatusColumn, n), active ? status : "") << n;
    EXPECT_EQ(Cell(kHostColumn, n), stored.Accounts[n - 1].Host.Text()) << n;
  }
  EXPECT_EQ(Cell(kHostColumn, 0), "Host");
  EXPECT_EQ(Cell(kStatusColumn, 0), "Status");
}

// The position becomes 0 and 0, not the 273 and 302 kept without an updater config. The interval
// field shows 1 while Settings.ScanInterval stays 0.
TEST_F(StartUpTest, WithoutSettingsFileTheWindowOpensAtTheCornerOfTheScreen) {
  WriteUpdaterConfig();
  CreateMainWindow();
  EXPECT_TRUE(ConfigLoaded);
  EXPECT_EQ(F_Main->Left(), 0);
  EXPECT_EQ(F_Main->Bottom(), 0);
  EXPECT_EQ(F_Main->Sp_Intervall->Value(), 1);
  EXPECT_EQ(Settings.ScanInterval, 0);
  for (int n = 1; n <= kAccountCount; ++n) {
    EXPECT_FALSE(F_Main->AccountBox(n)->Checked());
    EXPECT_EQ(Cell(kStatusColumn, n), "");
    EXPECT_EQ(Cell(kHostColumn, n), "");
  }
  EXPECT_EQ(Cell(kHostColumn, 0), "Host");
}

TEST_F(StartUpTest, TenActiveAccountsShowOneAddress) {
  WriteUpdaterConfig();
  TSettings stored;
  for (TAccount& account : stored.Accounts) account.Active = 1;
  stored.Accounts[3].Host.Assign(std::string(70, 'h'));  // shown whole
  WriteSettings(stored);
  CreateMainWindow();
  for (int n = 1; n <= kAccountCount; ++n) {
    EXPECT_TRUE(F_Main->AccountBox(n)->Checked());
    EXPECT_EQ(Cell(kStatusColumn, n), "Local IP: " + StartIP.Text());
    EXPECT_EQ(Cell(kHostColumn, n), n == 4 ? std::string(70, 'h') : "");  // empty host: empty cell
  }
}

// The namespace must be left before the window is created, since start-up reads the address. The
// process stays in the new one until it ends.
TEST_F(StartUpTest, WithoutAnAddressTheStatusSaysLocalIpAlone) {
  // A network of its own with nothing but a loopback that is down: no address to be had.
  if (unshare(CLONE_NEWNET) != 0) GTEST_SKIP() << "a network namespace of its own needs root";
  WriteUpdaterConfig();
  TSettings stored;
  stored.Accounts[2].Active = 1;
  WriteSettings(stored);
  CreateMainWindow();
  EXPECT_EQ(StartIP.Text(), "");
  EXPECT_EQ(Cell(kStatusColumn, 3), "Local IP: ");
  EXPECT_TRUE(F_Main->AccountBox(3)->Checked());
}

struct IntervalCase {
  const char* what;
  // `stored` is written as one byte, so it must lie between 0 and 255.
  int stored, shown;
};

class ScanIntervalTest : public ProgramStartUp,
                         public ::testing::WithParamInterface<IntervalCase> {};

// Field and setting are checked apart: for a stored 61 the field shows 1, while
// Settings.ScanInterval still holds 61.
TEST_P(ScanIntervalTest, FieldShowsTheStoredIntervalWhenItFits) {
  WriteUpdaterConfig();
  TSettings stored;
  stored.ScanInterval = static_cast<std::uint8_t>(GetParam().stored);
  WriteSettings(stored);
  CreateMainWindow();
  EXPECT_EQ(F_Main->Sp_Intervall->Value(), GetParam().shown);
  EXPECT_EQ(Settings.ScanInterval, GetParam().stored);  // used unchanged
}

// Values at the edges of the field's range: 1 and 60 are shown as they are, 0, 61 and 255 come out
// as 1.
INSTANTIATE_TEST_SUITE_P(StoredValues, ScanIntervalTest,
                         ::testing::Values(IntervalCase{"Stored0", 0, 1},
                                           IntervalCase{"Stored1", 1, 1},
                                           IntervalCase{"Stored60", 60, 60},
                                           IntervalCase{"Stored61", 61, 1},
                                           IntervalCase{"Stored255", 255, 1}),
                         CaseName<IntervalCase>);

}  // namespace
