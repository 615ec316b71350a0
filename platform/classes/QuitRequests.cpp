/*
 * Joins two sources in one callback, the quit signals' read end and Qt's session-end signal; both
 * connections hang on watcher_ and end with it.
 */
#include "QuitRequests.h"

#include <QGuiApplication>
#include <QSocketNotifier>

#include "QuitSignalPair.h"

QuitRequests::QuitRequests(std::function<void()> onQuit) : watcher_(std::make_unique<QObject>()) {
  if (InstallQuitSignals()) {
    auto* notifier =
        new QSocketNotifier(QuitSignalReadEnd(), QSocketNotifier::Read, watcher_.get());
    QObject::connect(notifier, &QSocketNotifier::activated, watcher_.get(), [onQuit] {
      if (TakeQuitSignals()) onQuit();
    });
  }
  QObject::connect(qApp, &QGuiApplication::commitDataRequest, watcher_.get(), onQuit);
}

// Defined here because deleting watcher_ needs the complete QObject type.
QuitRequests::~QuitRequests() = default;
