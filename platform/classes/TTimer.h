// A timer that ticks every Interval milliseconds while it runs, the first tick one
// Interval after the start. Starting a running timer changes nothing (its period goes
// on), stopping a stopped one neither. Each tick runs OnTimer once.
#pragma once

#include "Events.h"
#include "TComponent.h"

class QTimer;

class TTimer : public TComponent {
 public:
  ZARN_CLASS(TTimer, TComponent);

  explicit TTimer(TComponent* owner);
  ~TTimer() override;

  TNotifyEvent OnTimer;

  int Interval() const;
  void SetInterval(int milliseconds);
  void Start();
  void Stop();
  bool Running() const;

 private:
  QTimer* timer_;
};
