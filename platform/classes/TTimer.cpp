#include "TTimer.h"

#include <QTimer>
#include <algorithm>

#include "Dispatch.h"

const TPublished& TTimer::Members() {
  static const TPublished published =
      Publish<TTimer>().Integer("Interval", &TTimer::SetInterval).ZARN_HANDLER(OnTimer).Done();
  return published;
}

TTimer::TTimer(TComponent* owner) : TComponent(owner), timer_(new QTimer) {
  // A coarse timer may shift a minute's tick by seconds.
  timer_->setTimerType(Qt::PreciseTimer);
  timer_->setInterval(1000);
  QObject::connect(timer_, &QTimer::timeout, [this] {
    Dispatch([this] {
      if (OnTimer) OnTimer(this);
    });
  });
}

TTimer::~TTimer() {
  delete timer_;
}

int TTimer::Interval() const {
  return timer_->interval();
}

void TTimer::SetInterval(int milliseconds) {
  timer_->setInterval(std::max(0, milliseconds));
}

void TTimer::Start() {
  if (!timer_->isActive()) timer_->start();
}

void TTimer::Stop() {
  timer_->stop();
}

bool TTimer::Running() const {
  return timer_->isActive();
}
