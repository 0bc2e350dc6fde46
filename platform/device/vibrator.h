#pragma once

#include <initializer_list>

// The vibration motor. No device here has one, so each call is a line of the debug log.
namespace PZ::Vibrator {

void Initialize();
// The platform's own short vibration.
void Vibrate();
void Vibrate(int milliseconds);
// Waits and vibrations in turn, in milliseconds, beginning with a wait; played once.
void VibratePattern(std::initializer_list<int> pattern);

}  // namespace PZ::Vibrator
