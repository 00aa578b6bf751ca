// How long the window's event loop went without a turn, for the window benchmarks.
#pragma once

#include <QElapsedTimer>
#include <QObject>
#include <QTimer>
#include <algorithm>

// The longest gap between two turns of the event loop between Start and Stop, in ms, nested
// loops included.
class GapMeter {
 public:
  GapMeter() {
    clock_.start();
    QObject::connect(&tick_, &QTimer::timeout, [this] {
      const qint64 now = clock_.nsecsElapsed();
      longest_ = std::max(longest_, now - last_);
      last_ = now;
    });
  }

  void Start() {
    longest_ = 0;
    last_ = clock_.nsecsElapsed();
    tick_.start(0);
  }
  double Stop() {
    tick_.stop();
    return static_cast<double>(std::max(longest_, clock_.nsecsElapsed() - last_)) / 1e6;
  }

 private:
  QElapsedTimer clock_;
  QTimer tick_;
  qint64 last_ = 0;
  qint64 longest_ = 0;
};
