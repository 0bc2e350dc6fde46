#include <gmock/gmock.h>

#include "app/core/manager.h"
#include "app/core/scene_control.h"
#include "tests/support/game_driver.h"
namespace PZ {
TEST(Sandbox, OpensOnTheFirstMap) {
  GameDriver game;
  game.options.config.sceneAttributes.erase(EPZSceneType::Startup);
  game.StartUp();
  PZManager::scene().Load(EPZSceneType::Sandbox, nullptr);
  game.StepUntilScene(EPZSceneType::Sandbox);
  game.Load("AvatarPortrait { x: 400; y: 1600 }");
  game.PressKey(Qt::Key_Right);
  game.Wait(1);
  EXPECT_TRUE(game.Shows("Stars"));
  game.SavePicture("Sandbox");
}
}  // namespace PZ
