#include "platform/engine/motion/animation_clock.h"

#include <QCoreApplication>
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
  // Qt starts animations through its event queue; they are to move in the frame that began them.
  QCoreApplication::sendPostedEvents(nullptr, QEvent::MetaCall);
  now_ = std::llround(seconds * 1000);
  if (isRunning()) advance();
}

void AnimationClock::start() {
  startedAt_ = now_;
  QAnimationDriver::start();
}

}  // namespace PZ
