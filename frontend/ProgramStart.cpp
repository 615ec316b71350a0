/*
 * Runs the start-up steps one after another. No result is looked at here: an exception from a step
 * passes on to the caller, where MainProgram's catch hands it to TerminateProgram.
 */
#include "ProgramStart.h"

#include "ClassesInit.h"
#include "FormDescription.h"
#include "QuitSignalPair.h"
#include "TApplication.h"
#include "TimeText.h"
#include "U_About.h"
#include "U_Config.h"
#include "U_Main.h"

void InitializeProgram(const char* programName) {
  InstallQuitSignals();
  InitRuntimeLocale();
  RegisterDescriptions(":/forms");

  RegisterFormVariable(F_Main);
  RegisterFormVariable(F_Config);
  RegisterFormVariable(F_About);

  ClassesInitialization(programName);
  U_Config::Initialization();
  U_About::Initialization();
  U_Main::Initialization();
}
