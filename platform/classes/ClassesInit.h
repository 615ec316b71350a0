// The class library's own start-up and end: the connection to the window system
// and the classes the library registers itself.
#pragma once

void ClassesInitialization(int& argc, char** argv);
// Releases the connection to the window system, last of all before the process ends:
// Qt's own globals must still be there when it goes.
void ClassesFinalization();
