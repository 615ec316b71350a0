// One run of the updater for one account: its status first, on the screen before
// the run, then ZARN.EXE with the account's command line, waited for.
#include "ExecProgram.h"
#include "TimeText.h"
#include "U_Main.h"
#include "UpdaterCommandLine.h"

namespace {
constexpr char kUpdater[] = "ZARN.EXE";
}

void TF_Main::Update_Account(int n) {
  if (!ConfigLoaded) return;
  const ShortString<255> commandLine = UpdaterCommandLine(Settings.Accounts[n - 1]);

  ShortString<255> status(LongTimeText());
  status.Append(" Update New IP: ");
  status.Append(tcp->GetLocalIPAddress());
  Stg_Account->SetCells(kStatusColumn, n, status.Text());
  Stg_Account->Refresh();

  // Neither the exit code nor a failed start is looked at: the status stays as written.
  ExecProgramSync(kUpdater, commandLine.Text());
}
