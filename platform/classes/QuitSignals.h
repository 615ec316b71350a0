// SIGTERM, SIGINT and SIGHUP arrive as a quit request on the message loop: the
// signal handler only writes a byte, the loop does the work. A signal that comes
// while no loop runs (the main window's creation, an updater run) waits in the
// pair until the loop takes it.
#pragma once

#include <functional>
#include <memory>

class QSocketNotifier;

class QuitSignals {
 public:
  // Installs the handlers; onQuit runs on the message loop, once per batch of signals.
  explicit QuitSignals(std::function<void()> onQuit);
  // Puts the default handlers back and closes the pair.
  ~QuitSignals();
  QuitSignals(const QuitSignals&) = delete;
  QuitSignals& operator=(const QuitSignals&) = delete;

 private:
  void Drain();

  std::function<void()> onQuit_;
  std::unique_ptr<QSocketNotifier> notifier_;
};
