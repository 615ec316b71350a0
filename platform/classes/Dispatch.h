// The one point through which every event handler runs, and with them the
// application's own steps of creating and showing its forms. An exception that
// escapes never unwinds through Qt: it is reported in the exception box
// "Critical Error", whose Yes ends the program and whose No goes on.
#pragma once

#include <exception>
#include <functional>
#include <string>

// True when the handler ran to its end; false after No in the exception box.
bool Dispatch(const std::function<void()>& handler);

// The outermost handler: a box titled "Exception occured", then the process ends with
// exit code 0 at once. Nothing more of the program runs, the close handler included.
[[noreturn]] void TerminateProgram(const std::exception_ptr& error);

std::string ExceptionMessage(const std::exception_ptr& error);
