// SIGTERM, SIGINT and SIGHUP, the system's requests to quit, become bytes in a
// socket pair: the handler only writes a byte, the message loop reads them and
// closes the main window. Installed first thing in the program's start, before the
// toolkit, so that a request during the start-up waits in the pair until a loop
// runs. The pair and the handlers stay for the rest of the process: a request
// that no loop takes any more (during the shut-down) is simply never read.
#pragma once

// Makes the pair and installs the handlers; a second call changes nothing. False
// when no pair can be made: the signals then keep their default action.
bool InstallQuitSignals();

// The end a loop watches for requests; -1 while none are installed.
int QuitSignalReadEnd();

// Takes every request that has come so far: a burst counts once. True when at
// least one had come.
bool TakeQuitSignals();
