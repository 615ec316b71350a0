#include "ProbeForm.h"

const TClass TF_Probe::Class = {"TF_Probe", &TForm::Class, &CreateInstance<TF_Probe>,
                                &TF_Probe::Members};

const TPublished& TF_Probe::Members() {
  static const TPublished published = Publish<TF_Probe>()
                                          .Field("MainMenu1", &TF_Probe::MainMenu1)
                                          .Method("Created", &TF_Probe::Created)
                                          .Method("Closing", &TF_Probe::Closing)
                                          .Method("Clicked", &TF_Probe::Clicked)
                                          .Done();
  return published;
}
