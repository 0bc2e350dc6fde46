/*
 * Checks the companion's level and the popup that announces a new one. A test sets the level and
 * the flag shouldOpenLevelUpPopup, then calls TryOpenLevelUpPopup with a callback that continues
 * the chain of popups. The callback must run once for each call, whether a popup was opened or
 * not.
 */
#include <string>

#include <gmock/gmock.h>

#include "app/core/ui_popup.h"
#include "app/game/tiklo_control.h"
#include "platform/engine/widgets/raster_item.h"
#include "platform/engine/window/game_window.h"
#include "play/ui/popups/tiklo_level_up_popup.h"
#include "tests/support/small_tables_test.h"

namespace PZ {
namespace {

using Companion = SmallTablesTest;

TEST_F(Companion, TheChainWaitsForOneLevelUpPopup) {
  PZTikloControl& tiklo = PZManager::tiklo();
  std::vector<std::pair<int, int>> changes;
  tiklo.onLevelChanged.Subscribe(&tiklo, [&](int from, int to) { changes.emplace_back(from, to); });
  // The level starts at 1, so just the step from 1 to 2 is a change.
  for (const int level : {1, 2, 2}) tiklo.SetLevel(level);
  EXPECT_THAT(changes, testing::ElementsAre(testing::Pair(1, 2)));

  int chained = 0;
  tiklo.shouldOpenLevelUpPopup = true;
  ASSERT_TRUE(tiklo.TryOpenLevelUpPopup([&] { ++chained; }));
  // Time alone must not continue the chain; closing the popup does.
  game.Wait(3);
  EXPECT_EQ(chained, 0);
  game.FindPopup(EPZPopupType::TikloLevelUp)->Close();
  EXPECT_EQ(chained, 1);

  // The flag was used up by the first popup, so this call opens nothing, returns false and runs
  // the callback at once.
  EXPECT_FALSE(tiklo.TryOpenLevelUpPopup([&] { ++chained; }));
  EXPECT_EQ(chained, 2);
}

TEST_F(Companion, TheChainGoesOnWhenThePopupCannotBeOpened) {
  game.options.config.popupTemplates.clear();
  game.log.Allow("Cannot find a popup template");
  Restart();

  int chained = 0;
  PZManager::tiklo().shouldOpenLevelUpPopup = true;
  // The flag asks for a popup but there is no template. The callback has to run all the same, or
  // whatever follows in the chain would never come.
  EXPECT_FALSE(PZManager::tiklo().TryOpenLevelUpPopup([&] { ++chained; }));
  EXPECT_EQ(chained, 1);
}

TEST_F(Companion, ALevelUpPopupMadeAheadIsDrawnAtItsLevelBeforeItOpens) {
  PZTikloControl& tiklo = PZManager::tiklo();
  struct Case {
    int madeAt;
    int opensAt;
  };
  // The highest level, 2, shows the companion complete instead of a next level.
  for (const auto [madeAt, opensAt] : {Case{1, 1}, Case{2, 2}, Case{1, 2}}) {
    SCOPED_TRACE(testing::Message() << madeAt << " -> " << opensAt);
    tiklo.SetLevel(madeAt);
    // Set again in each round, because opening the popup uses the flag up.
    tiklo.shouldOpenLevelUpPopup = true;
    tiklo.PrepareLevelUpPopup();
    // Made, waiting unseen under the canvas with its level, and all of it drawn.
    game.StepUntil(
        [&] {
          auto* const made =
              GetComponentInChildren<PZUITikloLevelUpPopup>(game.engine().window().canvas());
          return made && made->tiklo->levelTmpText->text() == fmt::format("Lv.{}", madeAt) &&
                 !GetComponentInChildren<Curtain>(made)->DrawWhileWaiting();
        },
        "drawn ahead");

    tiklo.SetLevel(opensAt);
    ASSERT_TRUE(tiklo.TryOpenLevelUpPopup());
    auto& levelUp =
        dynamic_cast<PZUITikloLevelUpPopup&>(*game.FindPopup(EPZPopupType::TikloLevelUp));
    auto* const curtain = GetComponentInChildren<Curtain>(&levelUp);
    if (opensAt == madeAt) {
      // One frame to wake, one for each of its two sounds, one for the veil and one to lift in.
      game.Step(5);
      EXPECT_TRUE(curtain->up()) << "Nothing was left to draw.";
    }
    // A card that has to be drawn again may take longer, so its frames are not counted.
    game.StepUntil([&] { return curtain->up(); }, "the card");
    EXPECT_EQ(levelUp.tiklo->levelTmpText->text(), fmt::format("Lv.{}", opensAt));
    EXPECT_EQ(levelUp.currentLevelUpItem->levelTmpText->text(), std::to_string(opensAt));
    EXPECT_EQ(levelUp.nextLevelUpItem->isVisible(), opensAt == 1);
    EXPECT_EQ(game.Shows("Tiklo is complete!"), opensAt == 2);
    // The next round searches the same canvas for its own popup, so this one is closed and given
    // two frames to go.
    levelUp.Close();
    game.Step(2);
  }
}

}  // namespace
}  // namespace PZ
