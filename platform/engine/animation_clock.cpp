/*
 * Drives Qt's animations from the time that the caller passes to AdvanceTo, in seconds, instead of
 * from a timer.
 */
#include "platform/engine/animation_clock.h"

#include <cmath>

namespace PZ {

AnimationClock::AnimationClock() {
  install();
  endless_.start();
}

AnimationClock::~AnimationClock() {
  endless_.stop();
  uninstall();
}

void AnimationClock::AdvanceTo(double seconds) {
  // Rounded to whole milliseconds: 0.0166 becomes 17.
  now_ = std::llround(seconds * 1000);
  if (isRunning()) advance();
}

void AnimationClock::start() {
  startedAt_ = now_;
  QAnimationDriver::start();
}

}  // namespace PZ
