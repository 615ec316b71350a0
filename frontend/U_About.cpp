/*
 * Gives TF_About its class record, with TForm as parent and an empty list of published members,
 * and registers it.
 */
#include "U_About.h"

#include "ClassRegistry.h"

TF_About* F_About = nullptr;

const TClass TF_About::Class = {"TF_About", &TForm::Class, &CreateInstance<TF_About>,
                                &TF_About::Members};

const TPublished& TF_About::Members() {
  static const TPublished published = Publish<TF_About>().Done();
  return published;
}

void U_About::Initialization() {
  RegisterClasses({&TF_About::Class});
}
