#pragma once

#include <chrono>
#include <cstdint>

#include "base/routine.h"

namespace PZ {

// The one clock of the game. All but UtcNow stand still during a frame.
namespace Time {

// Seconds of game time since the start. A stall of the process adds at most one long frame to it.
double Now();
// Seconds since the start, stalls included.
double RealNow();
// The game time from the previous frame to this one; never 0.
float Delta();
std::int64_t Frame();
// The calendar time. Any thread may ask.
std::chrono::system_clock::time_point UtcNow();

}  // namespace Time

// Waits that much game time, and at least one frame.
Routine Seconds(double seconds);

}  // namespace PZ
