/*
 * Gives TF_Main its class record and publishes its menu, one menu item and two handlers under
 * their names. Initialization then registers the class.
 */
#include "U_Main.h"

#include "ClassRegistry.h"

TF_Main* F_Main = nullptr;

const TClass TF_Main::Class = {"TF_Main", &TForm::Class, &CreateInstance<TF_Main>,
                               &TF_Main::Members};

const TPublished& TF_Main::Members() {
  static const TPublished published = Publish<TF_Main>()
                                          .Field("MainMenu1", &TF_Main::MainMenu1)
                                          .Field("M_Exit", &TF_Main::M_Exit)
                                          .Method("ende", &TF_Main::ende)
                                          .Method("start", &TF_Main::start)
                                          .Done();
  return published;
}

void U_Main::Initialization() {
  // The two menu classes go along with the window because its published fields are of these types.
  RegisterClasses({&TF_Main::Class, &TMainMenu::Class, &TMenuItem::Class});
}

void TF_Main::start(TObject*) {}

void TF_Main::ende(TObject*, TCloseAction&) {}
