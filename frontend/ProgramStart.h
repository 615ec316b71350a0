// The program's start-up up to the application object, written once for the program
// and for whatever else builds its windows (its tests).
#pragma once

// In this order: the quit signals' handlers (before the toolkit, so that a quit
// request in the first instants waits instead of killing the process), the run-time's
// time format, the window descriptions, the auto-create list (F_Main, F_Config,
// F_About), the class library with the window system, then the program's units
// (U_Config, U_About, U_Main), each registering its classes.
void InitializeProgram(const char* programName);
