// The program's start-up as its start runs it, up to the message loop, in a fresh
// working directory that a test fills first (zarn.conf, a settings file).
//
// The program keeps its state in globals, as its units do: each test runs in its own
// process (CTest runs every discovered test on its own).
#pragma once

#include <string>

#include "ProgramStart.h"
#include "Settings.h"
#include "SettingsFile.h"
#include "TApplication.h"
#include "TestFiles.h"
#include "U_About.h"
#include "U_Config.h"
#include "U_Main.h"

class ProgramStartUp : public InTempDir {
 protected:
  void TearDown() override {
    delete Application;
    Application = nullptr;
  }

  // Creates the main window, which runs its creation handler.
  void CreateMainWindow() {
    InitializeProgram("test_frontend");
    Application = new TApplication;
    Application->CreateForm(F_Main);
    ASSERT_NE(F_Main, nullptr);
  }

  static void WriteUpdaterConfig() { WriteFileBytes("zarn.conf", ""); }

  static void WriteSettings(const TSettings& settings) {
    WriteFileBytes(kSettingsFileName,
                   std::string(reinterpret_cast<const char*>(&settings), sizeof settings));
  }

  static TSettings ReadSettings() {
    TSettings settings;
    const std::string bytes = ReadFileBytes(kSettingsFileName);
    EXPECT_EQ(bytes.size(), sizeof settings);
    std::copy_n(bytes.data(), std::min(bytes.size(), sizeof settings),
                reinterpret_cast<char*>(&settings));
    return settings;
  }

  static std::string Cell(int col, int row) { return F_Main->Stg_Account->CellText(col, row); }
};
