// One run of the updater for one account: its status first, on the screen before
// the run, then ZARN.EXE with the account's command line, waited for.
#include <cstdio>
#include <cstring>

#include "ExecProgram.h"
#include "TimeText.h"
#include "U_Main.h"
#include "UpdaterCommandLine.h"

namespace {
constexpr char kUpdater[] = "ZARN.EXE";

// The system's text for an error number, untranslated: the program's own texts are
// English, and the error box takes Latin-1, which a text translated for a UTF-8 locale
// is not.
std::string Reason(int error) {
  const char* text = strerrordesc_np(error);
  return text ? text : "error " + std::to_string(error);
}
}  // namespace

std::string TF_Main::Update_Account(int n) {
  if (!ConfigLoaded) return {};
  const ShortString<255> commandLine = UpdaterCommandLine(Settings.Accounts[n - 1]);

  ShortString<255> status(LongTimeText());
  status.Append(" Update New IP: ");
  status.Append(tcp->GetLocalIPAddress());
  Stg_Account->SetCells(kStatusColumn, n, status.Text());
  Stg_Account->Refresh();

  // The status stays as written and the exit code is not looked at. A failed start is
  // told all the same: the status cell reads alike whether the updater ran or not.
  const ProgramRun run = ExecProgramSync(kUpdater, commandLine.Text());
  if (run.Started()) return {};
  const std::string failure =
      std::string(kUpdater) + " could not be started: " + Reason(run.startError);
  std::fprintf(stderr, "%s\n", failure.c_str());
  return failure;
}
