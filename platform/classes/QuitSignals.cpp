#include "QuitSignals.h"

#include <sys/socket.h>
#include <unistd.h>
#include <QSocketNotifier>
#include <atomic>
#include <cerrno>
#include <csignal>

namespace {
// The end that the handler writes; -1 while no application takes quit requests.
std::atomic<int> handlerEnd{-1};
int loopEnd = -1;

void OnSignal(int) {
  const int savedErrno = errno;
  const char byte = 1;
  // Non-blocking: when the pair is full a quit is pending already, and this byte is
  // not needed. A blocking write here would hang the program for good.
  if (const int end = handlerEnd.load(); end >= 0) {
    [[maybe_unused]] ssize_t written = ::write(end, &byte, 1);
  }
  errno = savedErrno;
}
}  // namespace

QuitSignals::QuitSignals(std::function<void()> onQuit) : onQuit_(std::move(onQuit)) {
  // Close-on-exec, so that no updater inherits the pair.
  int pair[2];
  if (::socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0, pair) != 0) return;
  loopEnd = pair[1];
  handlerEnd = pair[0];
  notifier_ = std::make_unique<QSocketNotifier>(loopEnd, QSocketNotifier::Read);
  QObject::connect(notifier_.get(), &QSocketNotifier::activated, [this] { Drain(); });
  struct sigaction action = {};
  action.sa_handler = OnSignal;
  sigemptyset(&action.sa_mask);
  action.sa_flags = SA_RESTART;
  for (int signal : {SIGTERM, SIGINT, SIGHUP}) ::sigaction(signal, &action, nullptr);
}

// The handlers stay: a quit signal during the shut-down that follows is let go, the
// close it asks for has happened already.
QuitSignals::~QuitSignals() {
  if (!notifier_) return;
  notifier_.reset();
  ::close(handlerEnd.exchange(-1));
  ::close(loopEnd);
  loopEnd = -1;
}

// Every byte that has come so far is one request: a burst closes the window once.
void QuitSignals::Drain() {
  char bytes[256];
  while (::read(loopEnd, bytes, sizeof bytes) > 0) {
  }
  onQuit_();
}
