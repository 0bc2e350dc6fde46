#pragma once

#include <cstddef>
#include <cstdint>
#include <random>
#include <vector>

namespace Plovik::Backend {

// The luck of the game, which a seed repeats. Secrets never come from here.
class Random {
 public:
  explicit Random(std::uint64_t seed) : engine_(seed) {}

  // From 0 up to but not including `bound`, which is positive.
  std::size_t Below(std::size_t bound) { return engine_() % bound; }

  template <typename T>
  const T& Pick(const std::vector<T>& choices) {
    return choices[Below(choices.size())];
  }

  // One of `rows`, each as likely as `weight` says; null when they weigh nothing.
  template <typename Rows, typename Weight>
  const typename Rows::value_type* Draw(const Rows& rows, Weight weight) {
    int total = 0;
    for (const auto& row : rows) total += weight(row);
    if (total <= 0) return nullptr;

    int rest = static_cast<int>(Below(total));
    auto drawn = rows.begin();
    while ((rest -= weight(*drawn)) >= 0) ++drawn;
    return &*drawn;
  }

 private:
  std::mt19937_64 engine_;
};

}  // namespace Plovik::Backend
