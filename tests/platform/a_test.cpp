/*
 * Opens two popups in turn, with Escape pressed in between, and saves a picture of each a second
 * after it was opened.
 */
#include <gtest/gtest.h>

#include "app/core/manager.h"
#include "app/core/popup_control.h"
#include "tests/support/game_driver.h"

namespace PZ {
TEST(Popups, Picture) {
  GameDriver game;
  game.StartUp();
  PZManager::popup().Open(EPZPopupType::NetworkRetry);
  game.Wait(1);
  game.SavePicture("NetworkRetry");
  game.PressKey(Qt::Key_Escape);
  PZManager::popup().Open(EPZPopupType::Confirm, {.body = "Do you want to leave?"});
  game.Wait(1);
  game.SavePicture("Confirm");
}
}  // namespace PZ
