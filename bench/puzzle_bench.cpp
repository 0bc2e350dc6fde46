#include <benchmark/benchmark.h>

#include "puzzle/plovik_world.h"

namespace PZ::Gameplays::Plovik {
namespace {

// Twenty objects. Up takes a star and is turned by a mirror, down crosses a crack and pushes a
// cylinder, left goes through a portal, and right pushes ice into a hole.
constexpr const char* kMixedBoard = R"(#..r..#.
...$...?
.>......
.P.!*.=.
...-...t
/..H..kj
.#P..S..
#....$.#)";

void StepAndUnstep(benchmark::State& state) {
  PZPlovikWorld world(kMixedBoard);
  std::size_t turn = 0;
  for (auto _ : state) {
    world.Step(PZGridMovement::Directions[turn++ % PZGridMovement::Directions.size()]);
    if (!world.Unstep()) state.SkipWithError("A move was refused");
  }
  state.SetItemsProcessed(state.iterations());
}
BENCHMARK(StepAndUnstep);

}  // namespace
}  // namespace PZ::Gameplays::Plovik

BENCHMARK_MAIN();
