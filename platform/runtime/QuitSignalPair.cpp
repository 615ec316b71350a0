#include "QuitSignalPair.h"

#include <sys/socket.h>
#include <unistd.h>
#include <cerrno>
#include <csignal>
#include <initializer_list>

namespace {
// Written once, before the handlers exist; only read afterwards.
int handlerEnd = -1;
int readEnd = -1;

void OnQuitSignal(int) {
  const int savedErrno = errno;
  const char byte = 1;
  // Non-blocking: when the pair is full a request is pending already, and this byte is
  // not needed. A blocking write here would hang the program for good.
  [[maybe_unused]] const ssize_t written = ::write(handlerEnd, &byte, 1);
  errno = savedErrno;
}
}  // namespace

bool InstallQuitSignals() {
  if (readEnd >= 0) return true;
  // Close-on-exec, so that no updater inherits the pair.
  int pair[2];
  if (::socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0, pair) != 0) return false;
  handlerEnd = pair[0];
  readEnd = pair[1];
  struct sigaction action = {};
  action.sa_handler = OnQuitSignal;
  sigemptyset(&action.sa_mask);
  action.sa_flags = SA_RESTART;
  for (const int signal : {SIGTERM, SIGINT, SIGHUP}) ::sigaction(signal, &action, nullptr);
  return true;
}

int QuitSignalReadEnd() {
  return readEnd;
}

bool TakeQuitSignals() {
  bool taken = false;
  char bytes[256];
  while (readEnd >= 0 && ::read(readEnd, bytes, sizeof bytes) > 0) taken = true;
  return taken;
}
