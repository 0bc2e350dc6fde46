/*
 * Writes a debug line for each call and drives no motor, so callers need not ask whether the
 * device has one.
 */
#include "platform/device/vibrator.h"

#include <fmt/format.h>

#include "platform/engine/log.h"

namespace PZ::Vibrator {

void Initialize() { Log::Debug("[Vibration] ready"); }

void Vibrate() { Log::Debug("[Vibration] default"); }

void Vibrate(int milliseconds) { Log::Debug("[Vibration] {} ms", milliseconds); }

void VibratePattern(std::initializer_list<int> pattern) {
  Log::Debug("[Vibration] pattern {} ms", fmt::to_string(fmt::join(pattern, ", ")));
}

}  // namespace PZ::Vibrator
