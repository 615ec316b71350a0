/*
 * Runs handlers inside a catch-all, turns what they throw into text and lets the user choose
 * between going on and ending the process. Dispatch asks first and calls TerminateProgram only on
 * a Yes, so the user then sees a second box before the end.
 */
#include "Dispatch.h"

#include <QApplication>
#include <QMessageBox>
#include <cstdio>
#include <cstdlib>

#include "QtBridge.h"

// Rethrows the stored exception only to sort it by type; it must hold an exception, since
// rethrowing a null pointer is undefined.
std::string ExceptionMessage(const std::exception_ptr& error) {
  try {
    std::rethrow_exception(error);
  } catch (const std::exception& e) {
    return e.what();
  } catch (...) {
    return "an exception of unknown kind";
  }
}

namespace {
// The exception box; true when the user asks to terminate the program.
bool AskTerminateProgram(const std::exception_ptr& error) {
  const std::string text = ExceptionMessage(error) + "\nTerminate program ?";
  // Without an application object no box can be shown, so the text goes to stderr and the answer
  // counts as Yes.
  if (!qApp) {
    std::fprintf(stderr, "Critical Error: %s\n", text.c_str());
    return true;
  }
  return QMessageBox::critical(nullptr, "Critical Error", ToQt(text),
                               QMessageBox::Yes | QMessageBox::No,
                               QMessageBox::No) == QMessageBox::Yes;
}
}  // namespace

bool Dispatch(const std::function<void()>& handler) {
  try {
    handler();
    return true;
  } catch (...) {
    const std::exception_ptr error = std::current_exception();
    if (AskTerminateProgram(error)) TerminateProgram(error);
    return false;
  }
}

void TerminateProgram(const std::exception_ptr& error) {
  const std::string text =
      "Exception occured\n" + ExceptionMessage(error) + "\nThe program is terminated.";
  if (qApp) {
    QMessageBox box(QMessageBox::Critical, "Exception occured", ToQt(text), QMessageBox::Ok);
    box.exec();
  } else {
    std::fprintf(stderr, "%s\n", text.c_str());
  }
  // _Exit need not write out buffered streams, so all output streams are flushed first.
  std::fflush(nullptr);
  // Halt here: no window, handler or destructor of the program may run any more.
  std::_Exit(0);
}
