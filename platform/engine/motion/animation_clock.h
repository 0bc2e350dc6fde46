#pragma once

#include <QAbstractAnimation>

namespace PZ {

// Makes the animations and timers of the templates follow the game's clock.
class AnimationClock : public QAnimationDriver {
 public:
  AnimationClock();
  ~AnimationClock() override;

  void AdvanceTo(double seconds);
  qint64 elapsed() const override { return now_ - startedAt_; }

 protected:
  void start() override;

 private:
  // While only pauses are running, Qt stops its driver and waits on the system's clock. An
  // animation that never ends keeps it from that.
  class Endless : public QAbstractAnimation {
   public:
    int duration() const override { return -1; }
    void updateCurrentTime(int) override {}
  };

  Endless endless_;
  qint64 now_ = 0;
  qint64 startedAt_ = 0;
};

}  // namespace PZ
