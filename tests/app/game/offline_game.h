#pragma once

#include <gtest/gtest.h>

#include "app/core/manager.h"
#include "app/game/currency_control.h"
#include "app/game/server_config_control.h"
#include "tests/app/game/small_tables.h"
#include "tests/support/game_driver.h"

namespace PZ {

// The game with every control and the small tables, kept on the start-up scene: it signs in
// nowhere.
class OfflineGame : public testing::Test {
 protected:
  void SetUp() override {
    game.options.config.sceneAttributes.erase(EPZSceneType::Startup);
    Restart();
    PZManager::serverConfig().UpdateConfig(SmallTables());
  }

  void Restart() {
    game.StartUp();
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

  GameDriver game;
};

}  // namespace PZ
