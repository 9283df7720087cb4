#pragma once
// A timer with the semantics the main window was designed on: it runs while
// enabled with an interval above zero, an interval of 0 stops it (a QTimer
// would fire continuously), and setting the interval restarts the period.
#include <QObject>
#include <QTimer>

class IntervalTimer : public QObject {
  Q_OBJECT

 public:
  IntervalTimer(QObject* parent, const QString& name, int intervalMs);

  void SetEnabled(bool enabled);
  void SetInterval(int intervalMs);
  bool Enabled() const { return enabled_; }
  int Interval() const { return interval_; }
  bool Running() const { return timer_.isActive(); }

 signals:
  void Timer();

 private:
  void Update();

  QTimer timer_;
  bool enabled_ = true;
  int interval_ = 0;
};
