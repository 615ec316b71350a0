// START, STOP and the scan timer: when update passes run.
#include <string>

#include "ErrorBox.h"
#include "U_Main.h"

namespace {
// Minutes between two address checks, as read at start-up. A record without one
// (zarn.conf but no settings file) checks every minute, as the interval field shows.
int ScanIntervalTicks() {
  return Settings.ScanInterval == 0 ? 1 : Settings.ScanInterval;
}
}  // namespace

void TF_Main::start_update(TObject*) {
  for (int n = 1; n <= kAccountCount; ++n)
    if (AccountBox(n)->Checked()) Stg_Account->SetCells(kStatusColumn, n, "Start Update");
  LastIP.Assign(tcp->GetLocalIPAddress());
  std::string failure;  // of the pass's first updater that could not be started
  for (int n = 1; n <= kAccountCount; ++n) {
    if (!AccountBox(n)->Checked()) continue;
    const std::string reason = Update_Account(n);
    if (failure.empty()) failure = reason;
  }
  Stg_Account->Refresh();
  Timer->Start();
  // One box for the pass, once it has ended, and only here, where the user has just
  // asked for the pass; the timer's passes run unattended, and their boxes would pile up.
  if (!failure.empty()) ErrorBox(failure);
}

void TF_Main::Timer_Start(TObject*) {
  ++TimerTicks;
  if (TimerTicks != ScanIntervalTicks()) return;
  if (!(ShortString<255>(tcp->GetLocalIPAddress()) == LastIP)) {
    for (int n = 1; n <= kAccountCount; ++n)
      if (AccountBox(n)->Checked()) Update_Account(n);
    LastIP.Assign(tcp->GetLocalIPAddress());
  }
  TimerTicks = 0;
}

void TF_Main::Timer_Stop(TObject*) {
  for (int n = 1; n <= kAccountCount; ++n)
    if (AccountBox(n)->Checked()) Stg_Account->SetCells(kStatusColumn, n, "Stop Update");
  RELOAD(this);
  Stg_Account->Refresh();
  Timer->Stop();
  TimerTicks = 0;
}
