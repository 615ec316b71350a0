// The system's requests to quit, as the message loop takes them: the quit signals,
// which wait in their pair from the program's first instant (QuitSignalPair.h),
// and the end of the desktop session.
#pragma once

#include <functional>
#include <memory>

class QObject;

class QuitRequests {
 public:
  // Installs the quit signals' handlers unless the program's start has done so; onQuit
  // runs on the message loop, once for a burst of signals.
  explicit QuitRequests(std::function<void()> onQuit);
  // Stops watching. The signals' handlers stay: a request that comes after this is
  // never read, the close it asks for has happened already.
  ~QuitRequests();
  QuitRequests(const QuitRequests&) = delete;
  QuitRequests& operator=(const QuitRequests&) = delete;

 private:
  std::unique_ptr<QObject> watcher_;  // owns the pair's notifier and the session's connection
};
