// START, STOP and the scan timer's ticks, with a stand-in updater that logs the
// arguments of every run.
#include <gtest/gtest.h>

#include <sys/stat.h>
#include <regex>
#include <sstream>

#include "LocalAddress.h"
#include "ProgramStartUp.h"

namespace {

class UpdateControlTest : public ProgramStartUp {
 protected:
  void SetUp() override {
    WriteFileBytes("ZARN.EXE",
                   "#!/bin/sh\nfor a in \"$@\"; do printf '[%s]' \"$a\"; done >> runs.log\n"
                   "echo >> runs.log\n");
    chmod("ZARN.EXE", 0755);
  }

  // One line per updater run: its arguments, each in brackets.
  static std::vector<std::string> Runs() {
    std::vector<std::string> runs;
    std::istringstream log(ReadFileBytes("runs.log"));
    for (std::string line; std::getline(log, line);) runs.push_back(line);
    return runs;
  }

  void StartWithAccounts(std::uint8_t scanInterval = 1) {
    WriteUpdaterConfig();
    TSettings stored;
    for (int n : {1, 2, 3}) stored.Accounts[n - 1].Host.Assign("host" + std::to_string(n));
    stored.Accounts[2].Debug = 1;
    stored.ScanInterval = scanInterval;
    WriteSettings(stored);
    CreateMainWindow();
    F_Main->AccountBox(1)->SetChecked(true);
    F_Main->AccountBox(3)->SetChecked(true);
  }

  static void Tick() { F_Main->Timer_Start(F_Main->Timer); }
};

TEST_F(UpdateControlTest, StartUpdatesEveryTickedAccountInOrderAndStartsTheTimer) {
  StartWithAccounts();
  TimerTicks = 0;
  F_Main->start_update(F_Main->B_Start);

  EXPECT_EQ(Runs(), (std::vector<std::string>{"[--host][host1]", "[--host][host3][--debug]"}));
  const std::regex status(".+ Update New IP: " + LocalIPv4Address());
  EXPECT_TRUE(std::regex_match(Cell(kStatusColumn, 1), status)) << Cell(kStatusColumn, 1);
  EXPECT_TRUE(std::regex_match(Cell(kStatusColumn, 3), status)) << Cell(kStatusColumn, 3);
  EXPECT_EQ(Cell(kStatusColumn, 2), "");
  EXPECT_EQ(LastIP.Text(), LocalIPv4Address());
  EXPECT_TRUE(F_Main->Timer->Running());
}

TEST_F(UpdateControlTest, StartAgainRunsAFullPassAndLeavesTheTickCount) {
  StartWithAccounts(3);
  F_Main->start_update(F_Main->B_Start);
  Tick();
  F_Main->start_update(F_Main->B_Start);
  EXPECT_EQ(Runs().size(), 4);
  EXPECT_EQ(TimerTicks, 1);
}

TEST_F(UpdateControlTest, CheckRunsOnlyAtTheEndOfTheIntervalAndOnlyForANewAddress) {
  StartWithAccounts(2);
  F_Main->start_update(F_Main->B_Start);
  ASSERT_EQ(Runs().size(), 2);

  Tick();
  EXPECT_EQ(TimerTicks, 1);
  Tick();  // the check: the address is the one START took
  EXPECT_EQ(TimerTicks, 0);
  EXPECT_EQ(Runs().size(), 2);

  LastIP.Assign("203.0.113.99");  // as if the address had changed since
  F_Main->AccountBox(1)->SetChecked(false);
  Tick();
  EXPECT_EQ(Runs().size(), 2);  // not yet the end of the interval
  Tick();
  EXPECT_EQ(Runs().size(), 3);
  EXPECT_EQ(Runs().back(), "[--host][host3][--debug]");
  EXPECT_EQ(LastIP.Text(), LocalIPv4Address());
  EXPECT_EQ(TimerTicks, 0);
}

TEST_F(UpdateControlTest, ChangedAddressWithNoBoxTickedStillTakesTheNewAddress) {
  StartWithAccounts(1);
  F_Main->AccountBox(1)->SetChecked(false);
  F_Main->AccountBox(3)->SetChecked(false);
  LastIP.Assign("203.0.113.99");
  Tick();
  EXPECT_TRUE(Runs().empty());
  EXPECT_EQ(LastIP.Text(), LocalIPv4Address());
}

TEST_F(UpdateControlTest, StopMarksTheTickedAccountsAndStopsTheTimer) {
  StartWithAccounts(5);
  F_Main->start_update(F_Main->B_Start);
  Tick();
  const std::string lastIP = LastIP.Text();
  F_Main->Timer_Stop(F_Main->B_Stop);
  EXPECT_EQ(Cell(kStatusColumn, 1), "Stop Update");
  EXPECT_EQ(Cell(kStatusColumn, 3), "Stop Update");
  EXPECT_EQ(Cell(kStatusColumn, 2), "");
  EXPECT_EQ(Cell(kHostColumn, 2), "host2");
  EXPECT_FALSE(F_Main->Timer->Running());
  EXPECT_EQ(TimerTicks, 0);
  EXPECT_EQ(LastIP.Text(), lastIP);
}

TEST_F(UpdateControlTest, WithoutUpdaterConfigOnlyTheMarksShow) {
  CreateMainWindow();
  F_Main->AccountBox(4)->SetChecked(true);
  F_Main->start_update(F_Main->B_Start);
  EXPECT_EQ(Cell(kStatusColumn, 4), "Start Update");
  EXPECT_TRUE(Runs().empty());
  EXPECT_TRUE(F_Main->Timer->Running());
  F_Main->Timer_Stop(F_Main->B_Stop);
  EXPECT_EQ(Cell(kStatusColumn, 4), "Stop Update");
  EXPECT_EQ(Cell(kHostColumn, 4), "");
}

TEST_F(UpdateControlTest, UpdateAtStartRunsThePassWhileTheWindowIsCreated) {
  WriteUpdaterConfig();
  TSettings stored;
  stored.UpdateAtStart = 1;
  stored.Accounts[1].Active = 1;
  stored.Accounts[1].Host.Assign("early.example.org");
  WriteSettings(stored);
  CreateMainWindow();
  EXPECT_FALSE(F_Main->Showing());
  EXPECT_EQ(Runs(), std::vector<std::string>{"[--host][early.example.org]"});
  EXPECT_NE(Cell(kStatusColumn, 2).find(" Update New IP: "), std::string::npos);
  EXPECT_TRUE(F_Main->Timer->Running());
}

TEST_F(UpdateControlTest, MissingUpdaterLeavesTheStatusAndGoesOn) {
  StartWithAccounts();
  std::remove("ZARN.EXE");
  F_Main->start_update(F_Main->B_Start);
  EXPECT_NE(Cell(kStatusColumn, 1).find(" Update New IP: "), std::string::npos);
  EXPECT_NE(Cell(kStatusColumn, 3).find(" Update New IP: "), std::string::npos);
}

TEST_F(UpdateControlTest, WithoutAStoredIntervalEveryTickIsACheck) {
  StartWithAccounts(0);
  F_Main->start_update(F_Main->B_Start);
  LastIP.Assign("203.0.113.99");
  Tick();
  EXPECT_EQ(Runs().size(), 4);
}

}  // namespace
