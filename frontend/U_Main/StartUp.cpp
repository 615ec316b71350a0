// The main window's creation: whether the front end is active for this run, and
// when it is, the settings restored into the window; and the host column.
#include "RecordFile.h"
#include "SettingsFile.h"
#include "U_Main.h"

namespace {
constexpr char kUpdaterConfigFile[] = "zarn.conf";
}

void TF_Main::start(TObject*) {
  ConfigLoaded = false;
  if (FileExists(kUpdaterConfigFile)) {
    LoadSettings(Settings);
    CB_UpdateStart->SetChecked(IsSet(Settings.UpdateAtStart));
    StartIP.Assign(tcp->GetLocalIPAddress());
    TimerTicks = 0;
    ConfigLoaded = true;
    Sp_Intervall->SetValue(Settings.ScanInterval);
    SetBottom(Settings.WinBottom.Get());
    SetLeft(Settings.WinLeft.Get());
    for (int n = 1; n <= kAccountCount; ++n) {
      if (!IsSet(Settings.Accounts[n - 1].Active)) continue;
      ShortString<255> status("Local IP: ");
      status.Append(StartIP.Text());
      Stg_Account->SetCells(kStatusColumn, n, status.Text());
      AccountBox(n)->SetChecked(true);
    }
    RELOAD(this);
  }
  Stg_Account->SetCells(kHostColumn, 0, "Host");
  Stg_Account->SetCells(kStatusColumn, 0, "Status");
  // The record, not the box: without zarn.conf it is all zero and nothing runs.
  if (IsSet(Settings.UpdateAtStart)) start_update(this);
}

void TF_Main::RELOAD(TObject*) {
  if (!ConfigLoaded) return;
  for (int n = 1; n <= kAccountCount; ++n)
    Stg_Account->SetCells(kHostColumn, n, Settings.Accounts[n - 1].Host.Text());
  Stg_Account->Refresh();
}
