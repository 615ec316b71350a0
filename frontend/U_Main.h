// The main window: the account table with its check boxes, the scan interval,
// START and STOP, and the menu. The unit also holds the settings record and the
// state that the update passes share.
#pragma once

#include "Settings.h"
#include "TForm.h"
#include "TMainMenu.h"

class TF_Main : public TForm {
 public:
  static const TClass Class;
  static const TPublished& Members();
  const TClass& ClassType() const override { return Class; }
  using TForm::TForm;

  TMainMenu* MainMenu1 = nullptr;
  TMenuItem* M_Exit = nullptr;

  void ende(TObject* Sender, TCloseAction& Action);
  void start(TObject* Sender);
};

extern TF_Main* F_Main;

namespace U_Main {
void Initialization();
}
