// The main window's close: the controls' state goes into the settings record,
// and the record into the settings file.
#include <cstdint>

#include "SettingsFile.h"
#include "U_Main.h"

void TF_Main::ende(TObject*, TCloseAction&) {
  Timer->Stop();
  Settings.UpdateAtStart = AsByte(CB_UpdateStart->Checked());
  Settings.WinBottom.Set(static_cast<std::int16_t>(Bottom()));
  Settings.WinLeft.Set(static_cast<std::int16_t>(Left()));
  Settings.ScanInterval = static_cast<std::uint8_t>(Sp_Intervall->Value());
  for (int n = 1; n <= kAccountCount; ++n)
    Settings.Accounts[n - 1].Active = AsByte(AccountBox(n)->Checked());
  SaveSettings(Settings);
}
