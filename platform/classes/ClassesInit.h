// The class library's own start-up and end: the connection to the window system
// and the classes the library registers itself.
#pragma once

// The window system is given the program's name alone: the program takes no
// arguments, so none of the toolkit's own options (-reverse, -platform, -style...) act.
void ClassesInitialization(const char* programName);
// Releases the connection to the window system, last of all before the process ends:
// Qt's own globals must still be there when it goes.
void ClassesFinalization();
