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

  void Timer_Start(TObject* Sender);
  void About(TObject* Sender);
  void Timer_Stop(TObject* Sender);
  void start_update(TObject* Sender);
  // Writes every account's host into the host column and repaints the table;
  // nothing while the front end is inert.
  void RELOAD(TObject* Sender);
  void Account_Configuration(TObject* Sender, TMouseButton Button, TShiftState Shift, int X, int Y);
  void ende(TObject* Sender, TCloseAction& Action);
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
