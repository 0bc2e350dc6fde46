#pragma once

#include <algorithm>
#include <chrono>
#include <cmath>

namespace PZ {

// A message's seconds, to the nearest millisecond. Whatever the message holds, the result can be
// added to a date without overflow.
inline std::chrono::milliseconds ToTimeSpan(float seconds) {
  constexpr double kLongest = 1e12;
  if (std::isnan(seconds)) return {};
  return std::chrono::milliseconds(
      std::llround(std::clamp<double>(seconds, -kLongest, kLongest) * 1000));
}

}  // namespace PZ
