#pragma once

#include <algorithm>
#include <cmath>
#include <limits>

namespace PZ {

// The whole part of `value`, or the nearest int when that does not fit; 0 for NaN.
inline int SaturateToInt(double value) {
  using Limits = std::numeric_limits<int>;
  if (std::isnan(value)) return 0;
  return static_cast<int>(std::clamp<double>(value, Limits::min(), Limits::max()));
}

// a + b, or the nearest int when that does not fit.
inline int SaturatingAdd(int a, int b) { return SaturateToInt(static_cast<double>(a) + b); }

}  // namespace PZ
