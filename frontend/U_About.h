// The About box: title, version, date, picture, copyright and an OK button.
#pragma once

#include "TForm.h"

class TF_About : public TForm {
 public:
  static const TClass Class;
  static const TPublished& Members();
  const TClass& ClassType() const override { return Class; }
  using TForm::TForm;
};

extern TF_About* F_About;

namespace U_About {
void Initialization();
}
