/*
 * Plays one new account through its whole career and checks every deal, receipt and total on the
 * way. Each play starts a stage, checks it against what was dealt before, ends it, claims the
 * roulette, and books each receipt; the balances that the back end reports must then match those
 * books. The plays also leave lists of stages, guides, products and deals, which the two tests
 * judge at the end: one for completeness, the other for the pace and variety of the stages.
 */
#include <algorithm>
#include <iostream>
#include <map>
#include <numeric>
#include <set>

#include <fmt/format.h>
#include <gmock/gmock.h>

#include "tests/backend/test_client.h"

namespace Plovik::Backend {
namespace {

using testing::ElementsAre;

// A whole career, with its own books of what the receipts say.
class Journey : public BackendTest {
 protected:
  // The books open with what a new player owns; from here on, only receipts change them.
  Journey() {
    const EnterGameRep entered = client.Join("traveller");
    for (const auto& item : entered.items().currencies()) {
      books[item.template_id()] = item.current_value();
    }
    for (const auto& skin : entered.items().skins()) skins.insert(skin.template_id());
  }

  // Costs and grants are added alike, so a cost must come as a negative value. Product ids are
  // gathered on the side for the check at the end.
  void Book(const PurchaseReceiptDto& receipt) {
    if (!receipt.product_id().empty()) products.insert(receipt.product_id());
    for (const auto* items : {&receipt.cost_items(), &receipt.granted_items()}) {
      for (const auto& item : items->currencies()) books[item.template_id()] += item.value();
    }
  }

  // Compares every currency in the books, also those that the last play did not touch. A skin that
  // is reported as changed must be new, as inserting a known one fails.
  void Audit(const PlayerItemCollectionDto& changed) {
    for (const auto& [currency, amount] : books) EXPECT_EQ(AmountOf(changed, currency), amount);
    for (const auto& skin : changed.skins()) {
      EXPECT_TRUE(skins.insert(skin.template_id()).second) << "a skin came twice";
    }
  }

  // Runs before the play is ended, so that the level is still the one the stage was dealt for.
  void CheckDeal(const StartMainPlayRep& play) {
    const Puzzle& puzzle = PuzzleOf(play);
    const bool isGuide = play.stage_type() == MAIN_STAGE_TYPES_GUIDE;
    EXPECT_EQ(play.puzzle().map_data(), puzzle.level);
    EXPECT_EQ(puzzle.role == PuzzleRole::kGuide, isGuide);
    EXPECT_LE(puzzle.tier, level);
    // The guides of this level come before everything else, and nothing comes twice too early.
    const bool isRepeat = !dealt.insert(puzzle.id).second;
    // Looks for puzzles within reach that were never dealt. While one is left, a repeat is too
    // early; while one of them is a guide, anything but a guide is. At level 3, for example, an
    // undealt puzzle of tier 2 forbids repeats, but one of tier 4 does not.
    for (const Puzzle& other : GameTables().puzzles()) {
      if (other.tier > level || dealt.contains(other.id)) continue;
      EXPECT_FALSE(isRepeat || (other.role == PuzzleRole::kGuide && !isGuide))
          << "puzzle " << puzzle.id << " came before " << other.id;
    }

    if (isGuide) {
      // The progress is an index into the guide's boards, so a guide of several boards adds one
      // entry for each.
      const PuzzleGuideDto& guide = GameTables().Guide(play.puzzle_guide_id());
      guides.push_back(guide.puzzle_hashes().at(play.puzzle_guide_progress()));
    }
    ASSERT_EQ(play.has_competition(), play.stage_type() == MAIN_STAGE_TYPES_COMPETITION);
    if (play.has_competition()) {
      // The rival may not need fewer steps than the puzzle's own solution has.
      EXPECT_GE(play.competition().enemy_steps().size(), puzzle.steps.size());
      EXPECT_NE(play.competition().enemy_player().nickname(), "");
      EXPECT_GT(play.competition().enemy_skin_items().skins_size(), 0);
    }
  }

  void PlayOne() {
    const StartMainPlayRep play = client.Start();
    CheckDeal(play);
    stages.push_back(play.stage_type());
    // Kept with the level before this play, since ending it may raise the level.
    deals.push_back({.level = level, .stage = play.stage_type(), .puzzle = &PuzzleOf(play)});

    const EndMainPlayRep end = client.End(play);
    ASSERT_EQ(end.result(), RESULT_TYPES_SUCCEEDED);
    // A receipt that the reply lacks reads as an empty one, and booking it changes nothing.
    for (const auto* receipt :
         {&end.play_reward_receipt(), &end.daily_play_reward_receipt(),
          &end.treasure_box_open_receipt(), &end.treasure_box_open_reward_receipt(),
          &end.tiklo_upgrade_receipt()}) {
      Book(*receipt);
    }
    // Comes after all five receipts are booked, because the reply gives the totals after all of
    // them.
    Audit(end.items_changed());
    // The receipt's presence counts as 0 or 1, so a play raises the level by one at most, and only
    // with a receipt.
    EXPECT_EQ(end.tiklo_level(), level + end.has_tiklo_upgrade_receipt());
    level = end.tiklo_level();

    const RouletteTemplateDto& roulette = GameTables().Roulette(end.roulette_id());
    EXPECT_EQ(roulette.is_special(), end.has_treasure_box_open_receipt());
    // This play is already in the list, so the special roulette comes with plays 5, 10, 15 and so
    // on.
    EXPECT_EQ(roulette.is_special(), stages.size() % 5 == 0);
    // Each pocket once, then the first one.
    const int spin = spins[roulette.id()]++;
    const auto claim = client.Claim(play, roulette.id(), spin < roulette.pockets_size() ? spin : 0);
    ASSERT_EQ(claim.result(), RESULT_TYPES_SUCCEEDED);
    Book(claim.receipt());
    Audit(claim.items_changed());
  }

  // The puzzle is not owned and is read after the reply is gone, so it must live in storage that
  // outlasts the play.
  struct Dealt {
    int level;
    MainStageTypes stage;
    const Puzzle* puzzle;
  };

  // One line a play: the level, the stage, and the puzzle's tier, kind and length.
  std::string Table() const {
    // Cut from the names of the stages, so that MAIN_STAGE_TYPES_BOSS prints as BOSS.
    constexpr std::string_view kPrefix = "MAIN_STAGE_TYPES_";
    std::string table;
    for (int play = 1; const Dealt& deal : deals) {
      table += fmt::format("{:3} L{:<2} {:<11} T{:<2} {:<9} {:2}\n", play++, deal.level,
                           MainStageTypes_Name(deal.stage).substr(kPrefix.size()),
                           deal.puzzle->tier, deal.puzzle->feature, deal.puzzle->steps.size());
    }
    return table;
  }

  int level = 1;
  std::vector<Dealt> deals;
  // The books go from a currency's template id to its amount, the spins from a roulette's id to
  // the claims made on it.
  std::map<int, int> books, spins;
  std::set<int> skins, dealt;
  std::set<std::string> products;
  std::vector<std::string> guides;
  std::vector<MainStageTypes> stages;
};

TEST_F(Journey, ANewAccountReachesTheTopAndMeetsEverything) {
  while (level < 20 && stages.size() < 200 && !HasFailure()) PlayOne();
  ASSERT_EQ(level, 20);
  // At the top, plays must still work, yet raise the level no further.
  for (int play = 0; play < 10; ++play) PlayOne();
  EXPECT_EQ(level, 20);

  EXPECT_THAT(guides, ElementsAre("Guide_Tutor_01", "Guide_Tutor_02", "Guide_Star", "Guide_Ice",
                                  "Guide_Hole", "Guide_Crack", "Guide_Mirror", "Guide_Portal",
                                  "Guide_Wedge", "Guide_Whirlpool", "Guide_Log", "Guide_Stump",
                                  "Guide_River", "Guide_Trap"));
  // Slides a window of 15 plays along the career, each of which must hold all three kinds.
  // Nineteen rises of one level and the ten plays after them make at least 29 plays, so there are
  // windows to check.
  for (auto from = stages.begin(); from + 15 <= stages.end(); ++from) {
    EXPECT_THAT(std::vector(from, from + 15),
                testing::IsSupersetOf({MAIN_STAGE_TYPES_NORMAL, MAIN_STAGE_TYPES_BOSS,
                                       MAIN_STAGE_TYPES_COMPETITION}));
  }
  for (const auto& product : GameTables().config().shop_product_template_list()) {
    const std::string& name = product.product_id();
    // These products cost the player something to get and must never turn up in a receipt of play;
    // all others must.
    const bool isBought = name.starts_with("HINT") || name == "NICKNAME_CHANGE";
    EXPECT_EQ(products.contains(name), !isBought) << name;
  }
  // No skin came twice, so equal counts mean that the player has each one.
  EXPECT_EQ(std::ssize(skins), GameTables().config().skin_template_list_size());

  const EnterGameRep entered = client.Enter();
  EXPECT_EQ(entered.player().level(), 20);
  EXPECT_EQ(entered.items().skins_size(), std::ssize(skins));
}

// The first 80 plays of a new account, printed one a line as the designer reads them.
TEST_F(Journey, TheStagesComeFromTheNewestTiersGrowLongerAndChangeTheirKind) {
  while (deals.size() < 80 && !HasFailure()) PlayOne();
  std::cout << Table();

  std::map<int, std::vector<std::size_t>> lengths;  // Of each level's stages, by level.
  int stagesDealt = 0;
  int fromNewest = 0;
  int fromTheTwoNewest = 0;
  for (const Dealt& deal : deals) {
    // Guides come in a fixed order and would distort the shares and lengths.
    if (deal.stage == MAIN_STAGE_TYPES_GUIDE) continue;
    lengths[deal.level].push_back(deal.puzzle->steps.size());
    ++stagesDealt;
    fromNewest += deal.puzzle->tier == deal.level;
    fromTheTwoNewest += deal.puzzle->tier >= deal.level - 1;
  }
  // At least half of the stages are of the player's own level, and nine in ten of that level or
  // the one below: of 70 stages, 35 and 63.
  EXPECT_GE(2 * fromNewest, stagesDealt);
  EXPECT_GE(10 * fromTheTwoNewest, 9 * stagesDealt);

  // A level's stages may start a little shorter when it brings a new piece, never much, and over
  // the levels they grow by several moves.
  std::vector<double> means;
  for (const auto& [ofLevel, moves] : lengths) {
    means.push_back(std::accumulate(moves.begin(), moves.end(), 0.0) /
                    static_cast<double>(moves.size()));
    // The present mean is among those compared. After means of 6 and 7.5, a level with 6.6 passes
    // and one with 6.4 fails.
    EXPECT_GE(means.back(), std::ranges::max(means) - 1) << "level " << ofLevel;
  }
  EXPECT_GE(means.back(), means.front() + 4);

  // Only the first level, which knows walls alone, and a guide of several boards repeat a kind.
  for (auto deal = deals.begin() + 1; deal != deals.end(); ++deal) {
    const bool mayRepeat = deal->level == 1 || (deal->stage == MAIN_STAGE_TYPES_GUIDE &&
                                                deal[-1].stage == MAIN_STAGE_TYPES_GUIDE);
    EXPECT_TRUE(mayRepeat || deal->puzzle->feature != deal[-1].puzzle->feature)
        << "play " << deal - deals.begin() + 1;
  }
}

}  // namespace
}  // namespace Plovik::Backend
