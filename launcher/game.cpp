#include "launcher/game.h"

#include <QIcon>
#include <string>
#include <vector>

#include "app/core/manager.h"
#include "platform/engine/media/assets.h"
#include "platform/engine/window/game_window.h"

namespace PZ {

Game::Game(GameOptions options)
    : device_(options.dataDir, std::move(options.deployment)),
      engine_(std::move(options.wallClock)) {
  RegisterGameTypes();
  options.config.Validate();

  engine_.window().setTitle(QStringLiteral("Plovik"));
  engine_.window().setIcon(QIcon(':' + AssetUrl("art/icons/app.svg").path()).pixmap(128));
  engine_.OpenScene(std::string(EnumName(EPZSceneType::Startup)));
  Instantiate(engine_.LoadTemplate("parts/Throbber.qml"), engine_.scene());
  Create<PZManager>(engine_.scene(), std::make_shared<PZManagerConfig>(std::move(options.config)));

  // In the order in which a player meets them; the sandbox is the designers'.
  std::vector<std::string> scenes;
  for (const EPZSceneType scene : {EPZSceneType::Login, EPZSceneType::Lobby, EPZSceneType::MainPlay,
                                   EPZSceneType::PlayResult}) {
    scenes.emplace_back(EnumName(scene));
  }
  engine_.CompileAhead(std::move(scenes));
}

}  // namespace PZ
