// The main window: the account table with the account boxes beside it, the scan
// interval, "Update at Start", START and STOP, and the menu. The unit also holds
// the settings record and the state that the window's handlers share.
#pragma once

#include <cstdint>
#include <string>

#include "Settings.h"
#include "ShortString.h"
#include "TButton.h"
#include "TCheckBox.h"
#include "TForm.h"
#include "TLabel.h"
#include "TMainMenu.h"
#include "TSpinEdit.h"
#include "TStringGrid.h"
#include "TTCP.h"
#include "TTimer.h"

class TF_Main : public TForm {
 public:
  ZARN_CLASS(TF_Main, TForm);
  using TForm::TForm;

  TStringGrid* Stg_Account = nullptr;
  TCheckBox* Cb_Host_1 = nullptr;
  TCheckBox* Cb_Host_2 = nullptr;
  TCheckBox* Cb_Host_3 = nullptr;
  TCheckBox* Cb_Host_4 = nullptr;
  TCheckBox* Cb_Host_5 = nullptr;
  TCheckBox* Cb_Host_6 = nullptr;
  TCheckBox* Cb_Host_7 = nullptr;
  TCheckBox* Cb_Host_8 = nullptr;
  TCheckBox* Cb_Host_9 = nullptr;
  TCheckBox* Cb_Host_10 = nullptr;
  TLabel* L_Update = nullptr;
  TButton* B_Stop = nullptr;
  TButton* B_Start = nullptr;
  TSpinEdit* Sp_Intervall = nullptr;
  TTCP* tcp = nullptr;
  TTimer* Timer = nullptr;
  TMainMenu* MainMenu1 = nullptr;
  TMenuItem* M_Exit = nullptr;
  TMenuItem* M_About = nullptr;
  TCheckBox* CB_UpdateStart = nullptr;

  // Each handler beside the event that runs it.
  // Timer's tick (OnTimer): counts the tick; at the end of a scan interval, an update
  // pass when the local address has changed.
  void Timer_Start(TObject* Sender);
  // The menu item "About" (M_About's OnClick): shows the About box.
  void About(TObject* Sender);
  // STOP's click (B_Stop's OnClick): the ticked accounts marked "Stop Update", the host
  // column refilled, the timer stopped and its ticks reset.
  void Timer_Stop(TObject* Sender);
  // START's click (B_Start's OnClick), and the update at start from `start`: an update
  // pass for every ticked account, then the timer started.
  void start_update(TObject* Sender);
  // Bound to no event; called by `start`, STOP and the dialog's OK: writes every account's
  // host into the host column and repaints the table; nothing while the front end is inert.
  void RELOAD(TObject* Sender);
  // A double click on the account table (Stg_Account's OnMouseDblClick): the selected
  // account's configuration dialog.
  void Account_Configuration(TObject* Sender, TMouseButton Button, TShiftState Shift, int X, int Y);
  // The window's close (OnClose): the timer stopped, the settings saved.
  void ende(TObject* Sender, TCloseAction& Action);
  // The window's creation (OnCreate), before it is shown: the settings restored, and the
  // update at start when it is set.
  void start(TObject* Sender);

  // Runs the updater once for account 1 to 10, showing its status first. When the
  // updater cannot be started, a line on standard error says why; the same text is
  // given back, else the empty text.
  std::string Update_Account(int n);

  // The box of account 1 to 10.
  TCheckBox* AccountBox(int account) const;
};

extern TF_Main* F_Main;

// The columns of the account table; row n is account n, row 0 the headings.
inline constexpr int kHostColumn = 0;
inline constexpr int kStatusColumn = 1;

extern TSettings Settings;
// Whether zarn.conf was found when the main window was created.
extern bool ConfigLoaded;
extern std::uint16_t TimerTicks;
// The local address read once at start-up.
extern ShortString<255> StartIP;
// The local address of the last update pass.
extern ShortString<255> LastIP;
// The account the configuration dialog edits, 1 to 10.
extern std::int16_t SelectedRow;

namespace U_Main {
void Initialization();
}
