#include <QRandomGenerator>
#include <algorithm>
#include <array>
#include <vector>

#include <benchmark/benchmark.h>

#include "app/core/manager.h"
#include "app/core/scene_control.h"
#include "platform/engine/window/game_window.h"
#include "play/board/plovik_world_controller.h"
#include "tests/support/game_driver.h"

namespace PZ {
namespace {

// The largest size, with 44 pieces. It has no target, so that the play never ends.
constexpr const char* kBusyBoard = R"(#.r..$.P#
.*.=..T..
t..$.H.-.
.S./..p.#
P.V.!*..>
.-.$..R..
k.H.*.=.$
k..<..S..
lll&.p./.
.$..-.*.Y
#..y.$..#)";

// The sandbox with that board, drawn by the software renderer at 540 x 960.
struct Stage {
  Stage() {
    game.options.config.sandbox.mapAssets = {{"Busy", kBusyBoard}};
    game.StartUp();
    PZManager::scene().Load(EPZSceneType::Sandbox, nullptr);
    game.StepUntilScene(EPZSceneType::Sandbox);
    game.Wait(1);
    board = FindObject<PZPlovikWorldController>();
    QObject::connect(&game.engine().window(), &QQuickWindow::afterRendering, [this] { ++drawn; });
  }

  int drawn = 0;
  GameDriver game;
  PZPlovikWorldController* board;
};

// In this thread's processor time.
template <typename Work>
double MillisecondsOf(Work work) {
  const double start = ThreadMilliseconds();
  work();
  return ThreadMilliseconds() - start;
}

// Update and drawing of every frame of a player who never pauses, and resets every five seconds.
void FrameOfABusyPlay(benchmark::State& state) {
  constexpr std::array kKeys{Qt::Key_Up, Qt::Key_Down, Qt::Key_Left, Qt::Key_Right, Qt::Key_Z};
  Stage stage;
  QRandomGenerator random(1);
  std::vector<double> times;
  for (auto _ : state) {
    times.push_back(MillisecondsOf([&] {
      if (times.size() % 300 == 299) {
        stage.game.PressKey(Qt::Key_R);
      } else if (stage.board->IsPlayingEvent) {
        stage.game.Step();
      } else {
        stage.game.PressKey(kKeys[random.bounded(static_cast<int>(kKeys.size()))]);
      }
    }));
  }

  std::ranges::sort(times);
  state.counters["median_ms"] = times[times.size() / 2];
  state.counters["p99_ms"] = times[times.size() * 99 / 100];
  state.counters["worst_ms"] = times.back();
  state.counters["drawn_share"] = stage.drawn / static_cast<double>(times.size());
}
BENCHMARK(FrameOfABusyPlay)->Iterations(6000)->Unit(benchmark::kMillisecond);

// From the key to the picture of the rebuilt board.
void Reset(benchmark::State& state) {
  Stage stage;
  for (auto _ : state) stage.game.PressKey(Qt::Key_R);
  state.counters["drawn_share"] = stage.drawn / static_cast<double>(state.iterations());
}
BENCHMARK(Reset)->Iterations(100)->Unit(benchmark::kMillisecond);

// From the key to the picture in which the piece has moved; `frames` counts the pictures.
void KeyToMotion(benchmark::State& state) {
  Stage stage;
  int frames = 0;
  for (auto _ : state) {
    const QQuickItem* const player = stage.board->FindPlayerSceneObject();
    const QPointF start = player->position();
    const int drawnBefore = stage.drawn;
    stage.game.PressKey(Qt::Key_Up);
    while (player->position() == start || stage.drawn == drawnBefore) stage.game.Step();
    frames += stage.drawn - drawnBefore;

    state.PauseTiming();
    stage.board->ResetWorld();
    stage.game.Wait(0.5);
    state.ResumeTiming();
  }
  state.counters["frames"] = frames / static_cast<double>(state.iterations());
}
BENCHMARK(KeyToMotion)->Iterations(30)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace PZ

BENCHMARK_MAIN();
