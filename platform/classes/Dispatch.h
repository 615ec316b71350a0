// The one point through which every event handler runs. An exception that
// escapes a handler never unwinds through Qt: it is reported in the exception box
// "Critical Error", whose Yes ends the program and whose No goes on.
#pragma once

#include <exception>
#include <functional>
#include <string>

void Dispatch(const std::function<void()>& handler);

// The exception box; true when the user asks to terminate the program.
bool AskTerminateProgram(const std::exception_ptr& error);

// The outermost handler: a box titled "Exception occured", then the process ends with
// exit code 0 at once. Nothing more of the program runs, the close handler included.
[[noreturn]] void TerminateProgram(const std::exception_ptr& error);

std::string ExceptionMessage(const std::exception_ptr& error);
