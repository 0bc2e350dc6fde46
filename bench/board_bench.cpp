#include <QRandomGenerator>
#include <algorithm>
#include <array>
#include <chrono>
#include <string>
#include <vector>

#include <benchmark/benchmark.h>

#include "app/core/manager.h"
#include "app/core/popup_control.h"
#include "app/core/popup_type.h"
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

template <typename Work>
double RealMillisecondsOf(Work work) {
  const auto start = std::chrono::steady_clock::now();
  work();
  return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start)
      .count();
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

// The frames of a popup that springs in over the busy board and stays a moment, the first apart: in
// real time, for the painter hands the largest fills of a picture to a pool of threads.
void PopupEntrance(benchmark::State& state) {
  constexpr int kFramesShown = 20;
  const auto popupType = static_cast<EPZPopupType>(state.range(0));
  state.SetLabel(std::string(EnumName(popupType)));
  Stage stage;
  std::vector<double> making;
  std::vector<double> opening;
  std::vector<double> openingOnTheMainThread;
  std::vector<double> shown;
  std::vector<double> shownOnTheMainThread;
  for (auto _ : state) {
    making.push_back(RealMillisecondsOf([&] { PZManager::popup().Open(popupType); }));
    for (int frame = 0; frame < kFramesShown; ++frame) {
      const auto start = std::chrono::steady_clock::now();
      const double processor = MillisecondsOf([&] { stage.game.Step(); });
      const double real =
          std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start)
              .count();
      (frame == 0 ? opening : shown).push_back(real);
      (frame == 0 ? openingOnTheMainThread : shownOnTheMainThread).push_back(processor);
    }
    state.PauseTiming();
    PZManager::popup().TryCloseLast();
    stage.game.Wait(0.5);
    state.ResumeTiming();
  }

  for (auto* times : {&making, &opening, &openingOnTheMainThread, &shown, &shownOnTheMainThread})
    std::ranges::sort(*times);
  state.counters["make_median_ms"] = making[making.size() / 2];
  state.counters["first_median_ms"] = opening[opening.size() / 2];
  state.counters["first_main_thread_ms"] = openingOnTheMainThread[opening.size() / 2];
  state.counters["shown_median_ms"] = shown[shown.size() / 2];
  state.counters["shown_p99_ms"] = shown[shown.size() * 99 / 100];
  state.counters["shown_main_thread_ms"] = shownOnTheMainThread[shown.size() / 2];
}
BENCHMARK(PopupEntrance)
    ->ArgName("popup")
    ->Arg(static_cast<int>(EPZPopupType::Simple))
    ->Arg(static_cast<int>(EPZPopupType::NewSkin))
    ->Arg(static_cast<int>(EPZPopupType::TikloLevelUp))
    ->Arg(static_cast<int>(EPZPopupType::DailyPlayReward))
    ->Iterations(30)
    ->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace PZ

BENCHMARK_MAIN();
