// The class library's own start-up: the connection to the window system (kept
// until the process ends) and the classes the library registers itself.
#pragma once

void ClassesInitialization(int& argc, char** argv);
