/*
 * Keeps a QTimer in step with an enabled flag and an interval: the constructor and both setters
 * store their values, then Update restarts or stops it.
 */
#include "controls/interval_timer.h"

IntervalTimer::IntervalTimer(QObject* parent, const QString& name, int intervalMs)
    : QObject(parent), interval_(intervalMs) {
  setObjectName(name);
  timer_.setTimerType(Qt::PreciseTimer);
  connect(&timer_, &QTimer::timeout, this, &IntervalTimer::Timer);
  Update();
}

void IntervalTimer::SetEnabled(bool enabled) {
  enabled_ = enabled;
  Update();
}

void IntervalTimer::SetInterval(int intervalMs) {
  interval_ = intervalMs;
  Update();
}

void IntervalTimer::Update() {
  if (enabled_ && interval_ > 0)
    timer_.start(interval_);
  else
    timer_.stop();
}
