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

// Shows an event in no time. A nested routine that ends at once lets its caller go on at once, so
// the event is applied within the resumption that showed it.
struct InstantPlayer : PZGridEventPlayer {
  using PZGridEventPlayer::Play;

  Routine Play(PZGridEventPtr, EPZPlayDirection) override { co_return; }
};

TEST(EventPlayer, AppliesAnEventThatTakesNoTimeToShowOnceAndOnlyWhenResumed) {
  PZPlovikWorld world("!.");
  InstantPlayer player;
  Routine forward = player.Play(
      std::make_shared<Events::PZGridMoveEvent>(world.PlayerObject(), EPZGridDirection::Right));
  EXPECT_EQ(world.ToString(), "!.");

  EXPECT_FALSE(forward.Resume());
  EXPECT_EQ(world.ToString(), ".!");
  EXPECT_FALSE(forward.Resume());
  EXPECT_EQ(world.ToString(), ".!");
}

}  // namespace
}  // namespace PZ::Gameplays::Plovik
