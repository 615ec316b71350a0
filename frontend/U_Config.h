// The account configuration dialog: edits one account of the settings record.
#pragma once

#include "TForm.h"

class TF_Config : public TForm {
 public:
  static const TClass Class;
  static const TPublished& Members();
  const TClass& ClassType() const override { return Class; }
  using TForm::TForm;
};

extern TF_Config* F_Config;

namespace U_Config {
void Initialization();
}
