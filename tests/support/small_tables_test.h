/*
 * Base for tests that calculate with the small tables: SetUp starts the offline game and only then
 * puts the tables in, and Hold gives the player an amount of one currency.
 */
#pragma once

#include "app/core/manager.h"
#include "app/game/currency_control.h"
#include "app/game/server_config_control.h"
#include "tests/support/offline_test.h"
#include "tests/support/small_tables.h"

namespace PZ {

// The offline game with the small tables.
class SmallTablesTest : public OfflineTest {
 protected:
  void SetUp() override {
    Restart();
    PZManager::serverConfig().UpdateConfig(SmallTables());
  }

  // Starts the game alone; the tables are put in by SetUp.
  void Restart() {
    OfflineTest::SetUp();
    game.Step(2);
  }

  // As a reply would set it.
  static void Hold(int templateId, int amount, int maxAmount = 1000) {
    Plovik::PlayerItemCollectionDto items;
    Plovik::PlayerCurrencyItemDto& item = *items.add_currencies();
    item.set_template_id(templateId);
    item.set_current_value(amount);
    item.set_max_value(maxAmount);
    PZManager::currency().SetToPlayer(items);
  }
};

}  // namespace PZ
