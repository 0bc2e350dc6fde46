#include <map>
#include <set>

#include <gmock/gmock.h>

#include "tests/backend/test_client.h"

namespace Plovik::Backend {
namespace {

using testing::ElementsAre;

// A whole career, with its own books of what the receipts say.
class Journey : public BackendTest {
 protected:
  Journey() {
    const EnterGameRep entered = client.Join("traveller");
    for (const auto& item : entered.items().currencies()) {
      books[item.template_id()] = item.current_value();
    }
    for (const auto& skin : entered.items().skins()) skins.insert(skin.template_id());
  }

  void Book(const PurchaseReceiptDto& receipt) {
    if (!receipt.product_id().empty()) products.insert(receipt.product_id());
    for (const auto* items : {&receipt.cost_items(), &receipt.granted_items()}) {
      for (const auto& item : items->currencies()) books[item.template_id()] += item.value();
    }
  }

  void Audit(const PlayerItemCollectionDto& changed) {
    for (const auto& [currency, amount] : books) EXPECT_EQ(AmountOf(changed, currency), amount);
    for (const auto& skin : changed.skins()) {
      EXPECT_TRUE(skins.insert(skin.template_id()).second) << "a skin came twice";
    }
  }

  void CheckDeal(const StartMainPlayRep& play) {
    const Puzzle& puzzle = PuzzleOf(play);
    const bool isGuide = play.stage_type() == MAIN_STAGE_TYPES_GUIDE;
    EXPECT_EQ(play.puzzle().map_data(), puzzle.level);
    EXPECT_EQ(puzzle.role == PuzzleRole::kGuide, isGuide);
    EXPECT_LE(puzzle.tier, level);
    // The guides of this level come before everything else, and nothing comes twice too early.
    const bool isRepeat = !dealt.insert(puzzle.id).second;
    for (const Puzzle& other : GameTables().puzzles()) {
      if (other.tier > level || dealt.contains(other.id)) continue;
      EXPECT_FALSE(isRepeat || (other.role == PuzzleRole::kGuide && !isGuide))
          << "puzzle " << puzzle.id << " came before " << other.id;
    }

    if (isGuide) {
      const PuzzleGuideDto& guide = GameTables().Guide(play.puzzle_guide_id());
      guides.push_back(guide.puzzle_hashes().at(play.puzzle_guide_progress()));
    }
    ASSERT_EQ(play.has_competition(), play.stage_type() == MAIN_STAGE_TYPES_COMPETITION);
    if (play.has_competition()) {
      EXPECT_GE(play.competition().enemy_steps().size(), puzzle.steps.size());
      EXPECT_NE(play.competition().enemy_player().nickname(), "");
      EXPECT_GT(play.competition().enemy_skin_items().skins_size(), 0);
    }
  }

  void PlayOne() {
    const StartMainPlayRep play = client.Start();
    CheckDeal(play);
    stages.push_back(play.stage_type());

    const EndMainPlayRep end = client.End(play);
    ASSERT_EQ(end.result(), RESULT_TYPES_SUCCEEDED);
    for (const auto* receipt :
         {&end.play_reward_receipt(), &end.daily_play_reward_receipt(),
          &end.treasure_box_open_receipt(), &end.treasure_box_open_reward_receipt(),
          &end.tiklo_upgrade_receipt()}) {
      Book(*receipt);
    }
    Audit(end.items_changed());
    EXPECT_EQ(end.tiklo_level(), level + end.has_tiklo_upgrade_receipt());
    level = end.tiklo_level();

    const RouletteTemplateDto& roulette = GameTables().Roulette(end.roulette_id());
    EXPECT_EQ(roulette.is_special(), end.has_treasure_box_open_receipt());
    EXPECT_EQ(roulette.is_special(), stages.size() % 5 == 0);
    // Each pocket once, then the first one.
    const int spin = spins[roulette.id()]++;
    const auto claim = client.Claim(play, roulette.id(), spin < roulette.pockets_size() ? spin : 0);
    ASSERT_EQ(claim.result(), RESULT_TYPES_SUCCEEDED);
    Book(claim.receipt());
    Audit(claim.items_changed());
  }

  int level = 1;
  std::map<int, int> books, spins;
  std::set<int> skins, dealt;
  std::set<std::string> products;
  std::vector<std::string> guides;
  std::vector<MainStageTypes> stages;
};

TEST_F(Journey, ANewAccountReachesTheTopAndMeetsEverything) {
  while (level < 20 && stages.size() < 200 && !HasFailure()) PlayOne();
  ASSERT_EQ(level, 20);
  for (int play = 0; play < 10; ++play) PlayOne();
  EXPECT_EQ(level, 20);

  EXPECT_THAT(guides, ElementsAre("Guide_Tutor_01", "Guide_Tutor_02", "Guide_Star", "Guide_Ice",
                                  "Guide_Hole", "Guide_Crack", "Guide_Mirror", "Guide_Portal",
                                  "Guide_Wedge", "Guide_Whirlpool", "Guide_Log", "Guide_Stump",
                                  "Guide_River", "Guide_Trap"));
  for (auto from = stages.begin(); from + 15 <= stages.end(); ++from) {
    EXPECT_THAT(std::vector(from, from + 15),
                testing::IsSupersetOf({MAIN_STAGE_TYPES_NORMAL, MAIN_STAGE_TYPES_BOSS,
                                       MAIN_STAGE_TYPES_COMPETITION}));
  }
  for (const auto& product : GameTables().config().shop_product_template_list()) {
    const std::string& name = product.product_id();
    const bool isBought = name.starts_with("HINT") || name == "NICKNAME_CHANGE";
    EXPECT_EQ(products.contains(name), !isBought) << name;
  }
  EXPECT_EQ(std::ssize(skins), GameTables().config().skin_template_list_size());

  const EnterGameRep entered = client.Enter();
  EXPECT_EQ(entered.player().level(), 20);
  EXPECT_EQ(entered.items().skins_size(), std::ssize(skins));
}

}  // namespace
}  // namespace Plovik::Backend
