// The configuration dialog's handlers. They work on the account that SelectedRow
// names at the moment they run; the dialog keeps no account number of its own.
#include <cstdint>

#include "U_Config.h"
#include "U_Main.h"

namespace {
// The account being edited; none while SelectedRow names no account, which only a
// dialog shown before any row was chosen would see.
TAccount* EditedAccount() {
  if (SelectedRow < 1 || SelectedRow > kAccountCount) return nullptr;
  return &Settings.Accounts[SelectedRow - 1];
}
}  // namespace

void TF_Config::Start(TObject*) {
  const TAccount* account = EditedAccount();
  if (!account) return;
  E_MxHost1->SetText(account->MxHost.Text());
  Chb_BackMX1->SetChecked(IsSet(account->BackMx));
  E_Proxyserv1->SetText(account->ProxyServ.Text());
  // A stored port beyond the field's range is ignored by it: the field keeps its value.
  Sp_Port->SetValue(account->ProxyPort.Get());
  Chb_Debug1->SetChecked(IsSet(account->Debug));
  Chb_Static1->SetChecked(IsSet(account->Static));
  E_Host1->SetText(account->Host.Text());
}

void TF_Config::Ok(TObject*) {
  if (TAccount* account = EditedAccount()) {
    account->Host.Assign(E_Host1->Text());
    account->MxHost.Assign(E_MxHost1->Text());
    account->BackMx = AsByte(Chb_BackMX1->Checked());
    account->ProxyServ.Assign(E_Proxyserv1->Text());
    // The low 16 bits; the field's range keeps the number whole.
    account->ProxyPort.Set(static_cast<std::int16_t>(static_cast<std::uint16_t>(Sp_Port->Value())));
    account->Debug = AsByte(Chb_Debug1->Checked());
    account->Static = AsByte(Chb_Static1->Checked());
  }
  if (F_Main) F_Main->RELOAD(this);
  Close();
}

void TF_Config::Cancle(TObject*) {
  E_MxHost1->Clear();
  Chb_BackMX1->SetChecked(false);
  E_Proxyserv1->Clear();
  Sp_Port->SetValue(0);
  Chb_Debug1->SetChecked(false);
  Chb_Static1->SetChecked(false);
  E_Host1->Clear();
  Close();
}

void TF_Config::stop(TObject*, TCloseAction&) {}
