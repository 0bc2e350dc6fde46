#include <gmock/gmock.h>

#include "app/game/tiklo_control.h"
#include "backend/data/tables.h"
#include "platform/engine/widgets/picture.h"
#include "play/ui/popups/tiklo_roadmap_popup.h"
#include "play/ui/widgets/progress/progress_bars.h"
#include "tests/support/small_tables_test.h"

namespace PZ {
namespace {

using testing::ElementsAre;
using testing::StartsWith;

// With the shipped tables: 20 levels, and a treasure box for 5 clears.
class Progress : public SmallTablesTest {
 protected:
  void SetUp() override {
    SmallTablesTest::SetUp();
    PZManager::serverConfig().UpdateConfig(Plovik::Backend::Tables().config());
  }

  static PZUITikloLevelUpRoadmapPopup* Roadmap() {
    return dynamic_cast<PZUITikloLevelUpRoadmapPopup*>(
        GameDriver::FindPopup(EPZPopupType::TikloLevelUpRoadmap));
  }
};

TEST_F(Progress, LevelBarFillsThroughEveryLevelGained) {
  const struct {
    const char* name;
    PZLevelSnapshot from, to;
    std::vector<std::string> levelsShown;
    float fill;
    int frames;  // At a tenth of the bar each.
  } kCases[] = {
      {"two levels", {45, 100, 3}, {25, 100, 5}, {"3", "4", "5"}, 0.25F, 21},
      {"the same level", {10, 100, 3}, {55, 100, 3}, {"3"}, 0.55F, 5},
      {"a lower share", {80, 100, 3}, {20, 100, 3}, {"3"}, 0.2F, 1},
      {"the highest level", {95, 100, 19}, {7, 0, 20}, {"19", "20"}, 0, 3},
  };
  auto* const bar = game.Load<PZUIPlayerLevelProgressBar>("LevelBar { fillSeconds: 1 / 6 }");
  for (const auto& test : kCases) {
    SCOPED_TRACE(test.name);
    bool done = false;
    bar->StartUpdate(test.from, test.to, [&] { done = true; });
    std::vector<std::string> levels;
    int frames = 0;
    for (; !done && frames < 100; ++frames, game.Step()) {
      const std::string level = bar->levelTmpText->text();
      if (levels.empty() || levels.back() != level) levels.push_back(level);
    }
    EXPECT_EQ(levels, test.levelsShown);
    EXPECT_FLOAT_EQ(bar->barImage->fillAmount(), test.fill);
    EXPECT_NEAR(frames, test.frames, 1);
  }
}

TEST_F(Progress, LevelBarCallsBackOnlyForTheLatestFill) {
  auto* const bar = game.Load<PZUIPlayerLevelProgressBar>("LevelBar {}");
  std::vector<std::string> calls;
  const PZLevelSnapshot from{0, 10, 1}, to{5, 10, 1};
  bar->StartUpdate(from, to, [&] { calls.emplace_back("replaced"); });
  bar->StartUpdate(from, to, [&] { calls.emplace_back("latest"); });
  bar->StartUpdate(std::nullopt, to, [&] { calls.emplace_back("no snapshot"); });
  game.Wait(2);
  EXPECT_THAT(calls, ElementsAre("no snapshot", "latest"));
}

TEST_F(Progress, TreasureBarOpensOrWigglesTheBox) {
  const struct {
    int goal;
    bool opens;
    int from, to;
    const char* gain;
    const char* amount;
    float fill;
  } kCases[] = {
      {10, true, 8, 3, "+5", "10 / 10", 1},  {10, false, 8, 9, "+1", "9 / 10", 0.9F},
      {10, false, 4, 4, "", "4 / 10", 0.4F}, {0, false, 0, 0, "", "0 / 0", 0},
      {0, true, 1, 2, "+1", "0 / 0", 0},
  };
  for (const auto& test : kCases) {
    SCOPED_TRACE(test.amount);
    auto* const bar = game.Load<PZUITreasureBoxProgressBar>("TreasureBoxBar {}");
    EXPECT_EQ(bar->amountTmpText->text(), "0 / 5");
    bar->goalAmount = test.goal;
    bool done = false;
    bar->StartUpdate(0.5F, test.opens, test.from, test.to, [&] { done = true; });

    game.Wait(0.4);
    EXPECT_EQ(bar->amountDiffTmpText->text(), test.gain);
    EXPECT_EQ(bar->boxAnimator->CurrentState(), "");
    game.Wait(0.2);
    EXPECT_EQ(bar->boxAnimator->CurrentState(), test.opens ? "open" : "wiggle");
    game.Wait(1);
    EXPECT_TRUE(done);
    EXPECT_EQ(bar->amountTmpText->text(), test.amount);
    EXPECT_FLOAT_EQ(bar->barImage->fillAmount(), test.fill);
  }
}

TEST_F(Progress, CompanionShowsTheHighestModelReached) {
  auto* const tiklo = game.Load<PZUITiklo>(R"(PZUITiklo {
    tikloPlaceHolder: Item {}
    levelItems: [
      TikloModelRow { requiredLevel: 10; tikloTemplate: Item { objectName: "ten" } },
      TikloModelRow { requiredLevel: 5; tikloTemplate: Item { objectName: "five" } },
      TikloModelRow { requiredLevel: 5; tikloTemplate: Item { objectName: "five again" } },
      TikloModelRow { requiredLevel: 1; tikloTemplate: Item { objectName: "one" } }
    ]
  })");
  for (const auto& [level, model] : {std::pair(7, "five"), {10, "ten"}, {4, "one"}, {0, ""}}) {
    tiklo->SetTiklo(level);
    game.Step();
    std::string shown;
    for (auto* item : tiklo->tikloPlaceHolder->childItems()) {
      shown += item->objectName().toStdString();
    }
    EXPECT_EQ(shown, model) << level;
  }
}

TEST_F(Progress, EveryLevelHasItsModelAndItsPieces) {
  auto* const tiklo = game.Load<PZUITiklo>("Companion {}");
  auto* const pieces = game.Load<PZUITikloLevelCollection>("PieceCollection { y: 400 }");
  for (int level = 1; level <= PZManager::tiklo().GetMaxLevel(); ++level) {
    tiklo->SetTiklo(level);
    EXPECT_EQ(GetComponentInChildren<Picture>(tiklo->tikloPlaceHolder)->source().toStdString(),
              fmt::format("companion/level_{:02}", level));

    // Each kind of piece comes with a guide.
    pieces->SetTikloLevel(level);
    const auto isLit = [](const auto& row) { return row->activeRect->isVisible(); };
    const auto isTaught = [level](const auto& guide) { return guide->Id <= level; };
    EXPECT_EQ(std::ranges::count_if(pieces->levelItems, isLit),
              std::ranges::count_if(PZManager::serverConfig().config().PuzzleGuides(), isTaught));
  }
}

TEST_F(Progress, RoadmapOpensOnTheCurrentLevel) {
  auto* const badge = game.Load<PZUIPlayerLevel>("PlayerLevelBadge {}");
  for (const int level : {1, 20, 6}) {
    PZManager::tiklo().SetLevel(level);
    EXPECT_EQ(badge->levelTmpText->text(), std::to_string(level));
    game.Click(badge->roadMapButton);
    game.Wait(0.5);
    game.SavePicture(level == 6 ? "TikloLevelUpRoadmap" : fmt::format("Roadmap{}", level));

    const auto& items = Roadmap()->levelUpItems;
    ASSERT_EQ(items.size(), 20);
    for (int i = 0; i < 20; ++i) {
      EXPECT_EQ(items[i]->animator->GetBool("isHighlight"), i + 1 == level);
      EXPECT_NE(items[i]->descriptionTmpText->text(), "");
    }
    const QQuickItem* const view = Roadmap()->scrollRect->viewport;
    const QQuickItem* const current = items[level - 1];
    const qreal slack = (view->height() - current->height()) / 2;
    const qreal offset = level == 1 ? -slack : level == 20 ? slack : 0;
    EXPECT_NEAR(game.CenterOf(current).y() - game.CenterOf(view).y(), offset, 1);
    game.Click(Roadmap()->closeButtons.front());
  }
}

TEST_F(Progress, RoadmapEndsAtTheHighestLevelOfTheTables) {
  PZManager::serverConfig().UpdateConfig(SmallTables());
  auto* const tiklo = game.Load<PZUITiklo>("Companion {}");
  tiklo->OnClickRoadmapButton();
  EXPECT_EQ(Roadmap(), nullptr);

  tiklo->canOpenRoadmap = true;
  game.Click(tiklo->roadmapButton);
  const auto& items = Roadmap()->levelUpItems;
  EXPECT_THAT(items[1]->descriptionTmpText->text(), StartsWith("Stars"));
  EXPECT_EQ(std::ranges::count_if(items, [](const auto& item) { return item->isVisible(); }), 2);
}

}  // namespace
}  // namespace PZ
