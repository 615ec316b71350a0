// What the close of the main window writes into the settings file.
#include <gtest/gtest.h>

#include "ProgramStartUp.h"

namespace {

using CloseHandlerTest = ProgramStartUp;

TEST_F(CloseHandlerTest, WritesTheControlsStateAndKeepsEverythingElse) {
  WriteUpdaterConfig();
  TSettings stored;
  stored.Accounts[0].Active = 2;  // read as set, written as 1
  stored.Accounts[0].Host.Assign("kept.example.org");
  stored.Accounts[0].Reserved = 0x5A;
  stored.Accounts[2].Active = 1;
  stored.ScanInterval = 200;  // not shown by the field, which saves its own value
  WriteSettings(stored);
  CreateMainWindow();

  F_Main->AccountBox(3)->SetChecked(false);
  F_Main->AccountBox(10)->SetChecked(true);
  F_Main->CB_UpdateStart->SetChecked(true);
  F_Main->Sp_Intervall->SetValue(60);
  F_Main->SetLeft(-8);
  F_Main->SetBottom(40);
  F_Main->Close();

  const TSettings saved = ReadSettings();
  for (int n = 1; n <= kAccountCount; ++n)
    EXPECT_EQ(saved.Accounts[n - 1].Active, (n == 1 || n == 10) ? 1 : 0) << n;
  EXPECT_EQ(saved.Accounts[0].Host.Text(), "kept.example.org");
  EXPECT_EQ(saved.Accounts[0].Reserved, 0x5A);
  EXPECT_EQ(saved.UpdateAtStart, 1);
  EXPECT_EQ(saved.ScanInterval, 60);
  const std::string bytes = ReadFileBytes(kSettingsFileName);
  EXPECT_EQ(bytes.substr(0x89C, 2), "\xF8\xFF");  // WinLeft -8
  EXPECT_EQ(saved.WinBottom.Get(), 40);
  EXPECT_FALSE(F_Main->Timer->Running());
}

TEST_F(CloseHandlerTest, FirstCloseCreatesTheSettingsFile) {
  WriteUpdaterConfig();
  CreateMainWindow();
  F_Main->Close();
  EXPECT_EQ(ReadFileBytes(kSettingsFileName).size(), sizeof(TSettings));
}

TEST_F(CloseHandlerTest, ASettingsFileNotReadAtStartUpIsNotRewritten) {
  TSettings stored;
  stored.Accounts[0].Host.Assign("precious.example.org");
  WriteSettings(stored);  // no zarn.conf: never read
  CreateMainWindow();
  F_Main->AccountBox(1)->SetChecked(true);
  F_Main->Close();
  EXPECT_EQ(ReadSettings().Accounts[0].Host.Text(), "precious.example.org");
  EXPECT_EQ(ReadSettings().Accounts[0].Active, 0);
}

}  // namespace
