#pragma once

#include <cstdint>
#include <initializer_list>
#include <iterator>
#include <random>

namespace PZ::Levels {

// Seeded chance. It does without the standard distributions, which differ between libraries.
class Random {
 public:
  Random(std::initializer_list<int> seeds) {
    std::seed_seq sequence(seeds);
    engine_.seed(sequence);
  }

  int Below(int bound) { return static_cast<int>(engine_() % static_cast<unsigned>(bound)); }
  bool OneIn(int count) { return Below(count) == 0; }
  // From 0 up to, but not including, 1.
  double Fraction() { return static_cast<double>(engine_()) / (std::mt19937::max() + 1.0); }
  auto Pick(const auto& choices) { return choices[Below(static_cast<int>(std::size(choices)))]; }

 private:
  std::mt19937 engine_;
};

}  // namespace PZ::Levels
