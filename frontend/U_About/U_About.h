// The About box: the program's title, version and date, its picture, a copyright
// and a comment line, and an OK button that closes the box. It is shown without a
// modal loop and changes nothing outside itself; a close keeps the object, so the box
// comes back the same each time.
#pragma once

#include "TBitBtn.h"
#include "TForm.h"
#include "TImage.h"
#include "TLabel.h"
#include "TPanel.h"

class TF_About : public TForm {
 public:
  ZARN_CLASS(TF_About, TForm);
  using TForm::TForm;

  TPanel* Panel1 = nullptr;
  TImage* ProgramIcon = nullptr;
  TBitBtn* OkButton = nullptr;
  TLabel* Label1 = nullptr;
  TLabel* ProductName = nullptr;
  TLabel* Version = nullptr;
  TLabel* Copyright = nullptr;
  TLabel* Comment = nullptr;

  // The box became the active window (OnActivate): empty, since the box shows the same
  // texts every time and has nothing to load.
  void F_AboutOnActivate(TObject* Sender);
};

extern TF_About* F_About;

namespace U_About {
void Initialization();
}
