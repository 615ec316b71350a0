/*
 * Gives TF_Config its class record, with TForm as parent and an empty list of published members,
 * and registers it.
 */
#include "U_Config.h"

#include "ClassRegistry.h"

TF_Config* F_Config = nullptr;

const TClass TF_Config::Class = {"TF_Config", &TForm::Class, &CreateInstance<TF_Config>,
                                 &TF_Config::Members};

const TPublished& TF_Config::Members() {
  static const TPublished published = Publish<TF_Config>().Done();
  return published;
}

void U_Config::Initialization() {
  RegisterClasses({&TF_Config::Class});
}
