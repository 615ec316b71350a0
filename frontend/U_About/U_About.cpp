#include "U_About.h"

#include "ClassRegistry.h"

TF_About* F_About = nullptr;

const TClass TF_About::Class = {"TF_About", &TForm::Class, &CreateInstance<TF_About>,
                                &TF_About::Members};

const TPublished& TF_About::Members() {
  static const TPublished published = Publish<TF_About>()
                                          .Field("Panel1", &TF_About::Panel1)
                                          .Field("ProgramIcon", &TF_About::ProgramIcon)
                                          .Field("OkButton", &TF_About::OkButton)
                                          .Field("Label1", &TF_About::Label1)
                                          .Field("ProductName", &TF_About::ProductName)
                                          .Field("Version", &TF_About::Version)
                                          .Field("Copyright", &TF_About::Copyright)
                                          .Field("Comment", &TF_About::Comment)
                                          .Method("F_AboutOnActivate", &TF_About::F_AboutOnActivate)
                                          .Done();
  return published;
}

// The box shows the same whenever it becomes active: nothing to do.
void TF_About::F_AboutOnActivate(TObject*) {}

void U_About::Initialization() {
  RegisterClasses(
      {&TF_About::Class, &TPanel::Class, &TImage::Class, &TBitBtn::Class, &TLabel::Class});
}
