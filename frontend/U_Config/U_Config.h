// The account configuration dialog: edits one account of the settings record, the
// one SelectedRow names, in memory. It loads the account each time it becomes the
// active window, so edits not confirmed with OK are gone when the user comes back;
// OK stores into the account and refills the main window's host column, Cancel
// empties the fields. Nothing reaches the disk here.
#pragma once

#include "TBitBtn.h"
#include "TCheckBox.h"
#include "TEdit.h"
#include "TForm.h"
#include "TGroupBox.h"
#include "TLabel.h"
#include "TSpinEdit.h"

class TF_Config : public TForm {
 public:
  ZARN_CLASS(TF_Config, TForm);
  using TForm::TForm;

  TBitBtn* Btn_Ok = nullptr;
  TBitBtn* Btn_Cancle = nullptr;
  TGroupBox* GroupBox1 = nullptr;
  TEdit* E_Host1 = nullptr;
  TLabel* L_Host1 = nullptr;
  TEdit* E_MxHost1 = nullptr;
  TLabel* Label1 = nullptr;
  TCheckBox* Chb_BackMX1 = nullptr;
  TLabel* Label2 = nullptr;
  TLabel* Label3 = nullptr;
  TEdit* E_Proxyserv1 = nullptr;
  TLabel* Label4 = nullptr;
  TLabel* Label5 = nullptr;
  TLabel* Label6 = nullptr;
  TCheckBox* Chb_Debug1 = nullptr;
  TLabel* Label7 = nullptr;
  TCheckBox* Chb_Static1 = nullptr;
  TSpinEdit* Sp_Port = nullptr;

  // Each handler beside the event that runs it.
  // OK's click (Btn_Ok's OnClick): the fields into the account, the host column
  // refilled, the dialog closed.
  void Ok(TObject* Sender);
  // The dialog's close (OnClose), by any way: empty, since a close keeps the fields
  // as they are and changes no account; the close goes on as asked.
  void stop(TObject* Sender, TCloseAction& Action);
  // The dialog became the active window (OnActivate): the account into the fields.
  void Start(TObject* Sender);
  // Cancel's click (Btn_Cancle's OnClick): the fields emptied, the account untouched,
  // the dialog closed.
  void Cancle(TObject* Sender);
};

extern TF_Config* F_Config;

namespace U_Config {
void Initialization();
}
