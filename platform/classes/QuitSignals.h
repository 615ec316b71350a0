// SIGTERM, SIGINT and SIGHUP arrive as a quit request on the message loop: the
// signal handler only writes a byte, the loop does the work.
#pragma once

#include <functional>

void InstallQuitSignals(std::function<void()> onQuit);
