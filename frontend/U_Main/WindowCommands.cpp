// The main window's ways into the two dialogs: a double click on an account row
// opens the account's configuration, the menu item "About" the About box. Both show
// without a modal loop, so the main window stays usable.
#include "U_About.h"
#include "U_Config.h"
#include "U_Main.h"

void TF_Main::Account_Configuration(TObject*, TMouseButton, TShiftState, int, int) {
  const int row = Stg_Account->Row();
  if (row < 1 || row > kAccountCount || !F_Config) return;
  SelectedRow = static_cast<std::int16_t>(row);
  F_Config->Show();
}

void TF_Main::About(TObject*) {
  if (F_About) F_About->Show();
}
