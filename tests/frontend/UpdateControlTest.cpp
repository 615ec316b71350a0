// START, STOP and the scan timer's ticks, with a stand-in updater that logs the
// arguments of every run.
#include <gtest/gtest.h>

#include <QApplication>
#include <QEvent>
#include <QMessageBox>

#include <sys/stat.h>
#include <cstdio>
#include <filesystem>
#include <functional>
#include <regex>
#include <sstream>

#include "CaseName.h"
#include "LocalAddress.h"
#include "ModalBoxes.h"
#include "ProgramStartUp.h"

namespace {

// Puts a logging script under the updater's name, then calls the window's handlers directly; what
// the program ran is read back from runs.log.
class UpdateControlTest : public ProgramStartUp {
 protected:
  void SetUp() override {
    // Brackets keep argument borders visible: "--host host1" is logged as "[--host][host1]". The
    // final echo ends the line even for a run without arguments, and appending keeps the runs of
    // earlier passes.
    WriteFileBytes("ZARN.EXE",
                   "#!/bin/sh\nfor a in \"$@\"; do printf '[%s]' \"$a\"; done >> runs.log\n"
                   "echo >> runs.log\n");
    chmod("ZARN.EXE", 0755);
  }

  // One line per updater run: its arguments, each in brackets.
  static std::vector<std::string> Runs() {
    // Before the first run the result must be an empty list; several tests rely on that to show
    // that nothing was started.
    std::vector<std::string> runs;
    std::istringstream log(ReadFileBytes("runs.log"));
    for (std::string line; std::getline(log, line);) runs.push_back(line);
    return runs;
  }

  // The settings have to be on disk before the window is created, as its creation reads them.
  // Account 2 gets a host but no tick, so its absence from Runs() shows that the tick decides.
  void StartWithAccounts(std::uint8_t scanInterval = 1) {
    WriteUpdaterConfig();
    TSettings stored;
    for (int n : {1, 2, 3}) stored.Accounts[n - 1].Host.Assign("host" + std::to_string(n));
    stored.Accounts[2].Debug = 1;
    stored.ScanInterval = scanInterval;
    WriteSettings(stored);
    CreateMainWindow();
    // Ticked by hand after creation; the stored accounts are not set active here.
    F_Main->AccountBox(1)->SetChecked(true);
    F_Main->AccountBox(3)->SetChecked(true);
  }

  // Calls the timer's handler itself, so no message loop or waiting is needed, and a tick works
  // even when START has not been pressed.
  static void Tick() { F_Main->Timer_Start(F_Main->Timer); }
};

TEST_F(UpdateControlTest, StartUpdatesEveryTickedAccountInOrderAndStartsTheTimer) {
  StartWithAccounts();
  TimerTicks = 0;
  F_Main->start_update(F_Main->B_Start);

  // host2 is missing because box 2 is clear; the Debug byte of account 3 adds the third argument.
  EXPECT_EQ(Runs(), (std::vector<std::string>{"[--host][host1]", "[--host][host3][--debug]"}));
  // The text before "Update" is left open, but it must not be empty.
  const std::regex status(".+ Update New IP: " + LocalIPv4Address());
  EXPECT_TRUE(std::regex_match(Cell(kStatusColumn, 1), status)) << Cell(kStatusColumn, 1);
  EXPECT_TRUE(std::regex_match(Cell(kStatusColumn, 3), status)) << Cell(kStatusColumn, 3);
  EXPECT_EQ(Cell(kStatusColumn, 2), "");
  EXPECT_EQ(LastIP.Text(), LocalIPv4Address());
  EXPECT_TRUE(F_Main->Timer->Running());
}

// With an interval of 3 the single tick makes no check. Two passes over two accounts give 4 runs,
// and the count stays at 1 across the second START.
TEST_F(UpdateControlTest, StartAgainRunsAFullPassAndLeavesTheTickCount) {
  StartWithAccounts(3);
  F_Main->start_update(F_Main->B_Start);
  Tick();
  F_Main->start_update(F_Main->B_Start);
  EXPECT_EQ(Runs().size(), 4);
  EXPECT_EQ(TimerTicks, 1);
}

// With an interval of 2 the first tick only raises TimerTicks to 1; the second sets it back to 0
// and compares the current address with LastIP.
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
  // Clearing the box between the passes shows that the ticks are read at the check: only account 3
  // runs, so 2 runs become 3.
  F_Main->AccountBox(1)->SetChecked(false);
  Tick();
  EXPECT_EQ(Runs().size(), 2);  // not yet the end of the interval
  Tick();
  EXPECT_EQ(Runs().size(), 3);
  EXPECT_EQ(Runs().back(), "[--host][host3][--debug]");
  EXPECT_EQ(LastIP.Text(), LocalIPv4Address());
  EXPECT_EQ(TimerTicks, 0);
}

// LastIP is updated even when no updater runs, so the same address no longer counts as new at
// later checks.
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
  // Leaves a count other than 0, well short of the interval of 5, so that the 0 expected below is
  // the work of STOP.
  Tick();
  const std::string lastIP = LastIP.Text();
  F_Main->Timer_Stop(F_Main->B_Stop);
  EXPECT_EQ(Cell(kStatusColumn, 1), "Stop Update");
  EXPECT_EQ(Cell(kStatusColumn, 3), "Stop Update");
  // Account 2 is not ticked: STOP must leave its row as it was, host included.
  EXPECT_EQ(Cell(kStatusColumn, 2), "");
  EXPECT_EQ(Cell(kHostColumn, 2), "host2");
  EXPECT_FALSE(F_Main->Timer->Running());
  EXPECT_EQ(TimerTicks, 0);
  EXPECT_EQ(LastIP.Text(), lastIP);
}

// START and STOP still mark the ticked row and START still starts the timer, but no updater is run
// and the host cell stays empty.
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
  // The pass belongs to the creation handler, so its run is already logged while the window is not
  // yet on screen.
  EXPECT_FALSE(F_Main->Showing());
  EXPECT_EQ(Runs(), std::vector<std::string>{"[--host][early.example.org]"});
  EXPECT_NE(Cell(kStatusColumn, 2).find(" Update New IP: "), std::string::npos);
  EXPECT_TRUE(F_Main->Timer->Running());
}

// START gives 2 runs and a single tick 2 more, so an interval of 0 must not keep the check from
// coming.
TEST_F(UpdateControlTest, WithoutAStoredIntervalEveryTickIsACheck) {
  StartWithAccounts(0);
  F_Main->start_update(F_Main->B_Start);
  LastIP.Assign("203.0.113.99");
  Tick();
  EXPECT_EQ(Runs().size(), 4);
}

// What lies under the updater's name in the working directory, which the fixture had
// filled with its logging stand-in; bin/, in front of PATH, is empty unless a case
// moves the stand-in there.
struct UpdaterCase {
  const char* what;
  // Called after the window has been created, to change what the next START or tick finds.
  std::function<void()> make;
  const char* reason;  // why the start fails; empty when the updater runs
};

// GoogleTest finds this overload by the argument's type and prints the case's name instead of the
// raw bytes of the struct.
void PrintTo(const UpdaterCase& c, std::ostream* out) {
  *out << c.what;
}

// A reason is the system's error text for the failed start. An updater that ran and ended with
// code 3 did start, so its reason is empty.
const UpdaterCase kUpdaterCases[] = {
    {"no updater", [] { std::remove("ZARN.EXE"); }, "No such file or directory"},
    {"directory of the updater's name, the updater on PATH",
     [] {
       // The rename frees the name for the directory. The search must pass over that directory and
       // go on to bin/ on PATH.
       std::filesystem::rename("ZARN.EXE", "bin/ZARN.EXE");
       std::filesystem::create_directory("ZARN.EXE");
     },
     ""},
    {"updater without the execute bit", [] { chmod("ZARN.EXE", 0644); }, "Permission denied"},
    {"file that is no program",
     [] {
       WriteFileBytes("ZARN.EXE", "echo no interpreter line\n");
       chmod("ZARN.EXE", 0755);
     },
     "Exec format error"},
    {"updater that ends with an error",
     [] {
       // Still logs one line per run, so that Runs() counts it like the fixture's script.
       WriteFileBytes("ZARN.EXE", "#!/bin/sh\necho run >> runs.log\nexit 3\n");
       chmod("ZARN.EXE", 0755);
     },
     ""},
};

// The account table and the timer as they are when a message box appears.
class AtBoxShow : public QObject {
 public:
  // A filter on the application sees the events of all its widgets. It must be in place before the
  // handler runs, since the box opens and closes inside that call.
  AtBoxShow() { qApp->installEventFilter(this); }
  ~AtBoxShow() override { qApp->removeEventFilter(this); }
  bool TimerRunning = false;
  std::string LastStatus;  // of account 3, the last one ticked

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() == QEvent::Show && qobject_cast<QMessageBox*>(watched)) {
      TimerRunning = F_Main->Timer->Running();
      LastStatus = F_Main->Stg_Account->CellText(kStatusColumn, 3);
    }
    // Lets the event go on to the box; true would swallow it.
    return false;
  }
};

class UpdaterStartTest : public UpdateControlTest,
                         public ::testing::WithParamInterface<UpdaterCase> {
 protected:
  void SetUp() override {
    // The base puts the script in place first; a case may then move it into bin/.
    UpdateControlTest::SetUp();
    std::filesystem::create_directory("bin");
  }

  // Accounts 1 and 3 ticked, the updater as the case has it.
  void Prepare() {
    StartWithAccounts();
    GetParam().make();
    LastIP.Assign("203.0.113.99");  // so that a tick finds the address changed
  }

  // The whole message, used both for the box and for the lines on standard error, such as
  // "ZARN.EXE could not be started: Permission denied".
  static std::string Failure() {
    const std::string reason = GetParam().reason;
    return reason.empty() ? "" : "ZARN.EXE could not be started: " + reason;
  }

  // The lines of standard error that tell of the updater.
  static std::vector<std::string> Told(const std::string& standardError) {
    // Keeps only lines with the updater's name, so unrelated output on standard error does not
    // disturb the comparison.
    std::vector<std::string> lines;
    std::istringstream in(standardError);
    for (std::string line; std::getline(in, line);)
      if (line.find("ZARN.EXE") != std::string::npos) lines.push_back(line);
    return lines;
  }

  // Each ticked account's run was tried, a failed start or not.
  void ExpectEveryAccountTried(const std::vector<std::string>& told) {
    // Two accounts are ticked, so a failing start is told twice and logs 0 runs; a working one is
    // told never and logs 2. The status cells change in both cases.
    const std::vector<std::string> none;
    EXPECT_EQ(told, Failure().empty() ? none : std::vector<std::string>(2, Failure()));
    EXPECT_EQ(Runs().size(), Failure().empty() ? 2u : 0u);
    for (int n : {1, 3})
      EXPECT_NE(Cell(kStatusColumn, n).find(" Update New IP: "), std::string::npos);
  }

  // Built after the base class, so dir_ already exists; bin itself is only made in SetUp.
  PathPrefix path_{dir_.Path() / "bin"};
};

TEST_P(UpdaterStartTest, StartPassShowsOneBoxAfterItHasEnded) {
  Prepare();
  ModalBoxes boxes({"Ok"});
  AtBoxShow atShow;
  // The capture covers the handler alone and ends before the checks, so their own failure messages
  // are not caught in it.
  testing::internal::CaptureStderr();
  F_Main->start_update(F_Main->B_Start);
  ExpectEveryAccountTried(Told(testing::internal::GetCapturedStderr()));

  if (Failure().empty()) {
    EXPECT_TRUE(boxes.Seen().empty());
    return;
  }
  // Two failed starts, but one box for the whole pass.
  ASSERT_EQ(boxes.Seen().size(), 1);
  EXPECT_EQ(boxes.Seen()[0].Title, "Error");
  EXPECT_EQ(boxes.Seen()[0].Text.toStdString(), Failure());
  EXPECT_TRUE(atShow.TimerRunning) << "the box came before the timer was started";
  EXPECT_NE(atShow.LastStatus.find(" Update New IP: "), std::string::npos)
      << "the box came before the pass had ended: " << atShow.LastStatus;
}

// The same failures as after START are told on standard error, but a timer pass must not open a
// box.
TEST_P(UpdaterStartTest, TimerPassShowsNoBox) {
  Prepare();
  ModalBoxes boxes({"Ok"});
  testing::internal::CaptureStderr();
  Tick();
  ExpectEveryAccountTried(Told(testing::internal::GetCapturedStderr()));
  EXPECT_TRUE(boxes.Seen().empty());
}

INSTANTIATE_TEST_SUITE_P(Cases, UpdaterStartTest, ::testing::ValuesIn(kUpdaterCases),
                         CaseName<UpdaterCase>);

TEST_F(UpdateControlTest, UpdateAtStartWithoutTheUpdaterShowsOneBox) {
  WriteUpdaterConfig();
  TSettings stored;
  stored.UpdateAtStart = 1;
  stored.Accounts[1].Active = 1;
  stored.Accounts[4].Active = 1;
  WriteSettings(stored);
  // The updater has to be gone, and `boxes` ready, before the window is created, because the pass
  // and its box come during creation. Both active accounts fail, yet one box is expected and the
  // timer runs.
  std::remove("ZARN.EXE");
  ModalBoxes boxes({"Ok"});
  CreateMainWindow();
  ASSERT_EQ(boxes.Seen().size(), 1);
  EXPECT_EQ(boxes.Seen()[0].Text, "ZARN.EXE could not be started: No such file or directory");
  EXPECT_TRUE(F_Main->Timer->Running());
}

}  // namespace
