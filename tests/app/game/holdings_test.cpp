/*
 * Feeds replies to PZHoldings::Apply and checks the coins, skins, level and level-up flag that
 * result. Each case runs from the same starting state, so the table tells changes that are added
 * from whole holdings that replace.
 */
#include "app/game/holdings.h"

#include <gmock/gmock.h>

#include "app/game/skin_control.h"
#include "app/game/tiklo_control.h"
#include "tests/support/small_tables_test.h"

namespace PZ {
namespace {

using Holdings = SmallTablesTest;

// The player starts with 100 coins, the cap and level 1.
TEST_F(Holdings, ChangesAddToTheHoldingsAndTheWholeReplacesThem) {
  // The defaults describe the starting state, so a case lists only its reply and what that should
  // change. The last case names no currency, and the coins stay at 100 even though the holdings
  // are whole.
  const struct {
    const char* name;
    const char* items = "";  // Null: the reply changed none.
    bool isWhole = false;
    std::optional<int> level;
    int coins = 100;
    std::vector<int> skins = {11};  // Template ids.
    int heldLevel = 1;
    bool announced = false;
  } cases[] = {
      {.name = "changes are added, and a level reached waits for its popup",
       .items = "currencies { template_id: 1 current_value: 40 max_value: 1000 }"
                "skins { id: 7 template_id: 12 skin_part_template_id: 1 }",
       .level = 2,
       .coins = 40,
       .skins = {11, 12},
       .heldLevel = 2,
       .announced = true},
      {.name = "the same level is no news", .level = 1},
      {.name = "a reply that changed nothing", .items = nullptr},
      {.name = "the whole holdings replace the skins, and their level is not announced",
       .items = "skins { id: 7 template_id: 12 skin_part_template_id: 1 }",
       .isWhole = true,
       .level = 3,
       .skins = {12},
       .heldLevel = 3},
  };
  for (const auto& test : cases) {
    SCOPED_TRACE(test.name);
    // The controls live on from case to case, so the coins, skins, level and flag are all set back
    // before each reply.
    Hold(1, 100);
    PZManager::skin().SetToPlayer(Text<Plovik::PlayerItemCollectionDto>(
        "skins { id: 3 template_id: 11 skin_part_template_id: 1 }"));
    PZManager::tiklo().SetLevel(1);
    // Cleared after the level is set, so that only the reply can raise it.
    PZManager::tiklo().shouldOpenLevelUpPopup = false;

    // Named rather than temporary, because Apply gets a pointer to it. A null pointer stands for a
    // reply without holdings, which differs from an empty message.
    const auto items = Text<Plovik::PlayerItemCollectionDto>(test.items ? test.items : "");
    PZHoldings::Apply({.items = test.items ? &items : nullptr,
                       .isWhole = test.isWhole,
                       .tikloLevel = test.level});

    EXPECT_EQ(PZManager::currency().GetPlayerCurrency(kCoin)->amount(), test.coins);
    std::vector<int> skins;
    for (const PZSkin& skin : PZManager::skin().GetPlayerSkins())
      skins.push_back(skin.templateId());
    // Compares the order too: an added skin comes after those already held.
    EXPECT_EQ(skins, test.skins);
    EXPECT_EQ(PZManager::tiklo().level(), test.heldLevel);
    EXPECT_EQ(PZManager::tiklo().shouldOpenLevelUpPopup, test.announced);
  }
}

}  // namespace
}  // namespace PZ
