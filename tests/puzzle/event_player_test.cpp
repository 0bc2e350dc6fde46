#include <gmock/gmock.h>

#include "puzzle/grid/grid_event_player.h"
#include "puzzle/grid/grid_events.h"
#include "puzzle/plovik_world.h"

namespace PZ::Gameplays::Plovik {
namespace {

// Takes one frame to show an event.
struct SlowPlayer : PZGridEventPlayer {
  using PZGridEventPlayer::Play;

  Routine Play(PZGridEventPtr, EPZPlayDirection direction) override {
    shown.push_back(direction);
    co_await NextFrame();
  }

  std::vector<EPZPlayDirection> shown;
};

TEST(EventPlayer, ChangesTheWorldOnlyOnceTheEventHasBeenShown) {
  PZPlovikWorld world("!.");
  const auto move =
      std::make_shared<Events::PZGridMoveEvent>(world.PlayerObject(), EPZGridDirection::Right);
  SlowPlayer player;
  Routine forward = player.Play(move);
  Routine backward = player.Revert(move);
  EXPECT_THAT(player.shown, testing::IsEmpty());

  std::vector<std::string> frames;
  for (Routine* routine : {&forward, &forward, &forward, &backward, &backward}) {
    routine->Resume();
    frames.push_back(world.ToString());
  }
  EXPECT_THAT(frames, testing::ElementsAre("!.", ".!", ".!", ".!", "!."));
  EXPECT_THAT(player.shown,
              testing::ElementsAre(EPZPlayDirection::Forward, EPZPlayDirection::Backward));
}

}  // namespace
}  // namespace PZ::Gameplays::Plovik
