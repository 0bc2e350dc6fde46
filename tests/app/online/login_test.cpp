#include <gmock/gmock.h>

#include "app/core/manager.h"
#include "app/online/account_control.h"
#include "tests/support/online_game.h"

namespace PZ {
namespace {

TEST(Login, KnowsThePlayerOnTheSecondRun) {
  OnlineGame game;
  game.log.Allow("Lobby");
  game.EnterLobby();
  const std::int64_t playerId = PZManager::account().playerId;
  game.EnterLobby();
  EXPECT_EQ(PZManager::account().playerId, playerId);
  EXPECT_EQ(game.RequestCount("RegisterPlayer"), 1);
}

}  // namespace
}  // namespace PZ
