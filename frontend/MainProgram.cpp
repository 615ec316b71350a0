// The program's start: brings up the run-time and the class library, makes the
// window descriptions and the program's classes known, creates the main window
// and then the two dialogs through the application object, runs the message loop
// until the main window closes, and ends with exit code 0.
#include <cstdlib>
#include <exception>

#include "ClassesInit.h"
#include "Dispatch.h"
#include "ProgramStart.h"
#include "TApplication.h"
#include "U_Main.h"

[[noreturn]] static void MainProgram(const char* programName) {
  try {
    InitializeProgram(programName);

    Application = new TApplication;
    Application->CreateForm(F_Main);
    Application->Run();
    delete Application;
    Application = nullptr;
    ClassesFinalization();
  } catch (...) {
    TerminateProgram(std::current_exception());
  }
  std::exit(0);
}

// The arguments are not read: only the program's own name goes on.
int main(int, char** argv) {
  MainProgram(argv[0]);
}
