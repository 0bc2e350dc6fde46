/*
 * Builds the game in a fixed order: device and engine, view types, a check of the configuration,
 * the start-up scene with its throbber, and last the manager, which takes the configuration over.
 */
#include "launcher/game.h"

#include <QIcon>
#include <algorithm>
#include <string>
#include <vector>

#include "app/core/manager.h"
#include "app/core/manager_config.h"
#include "platform/engine/media/assets.h"
#include "platform/engine/window/game_window.h"

namespace PZ {

Game::Game(GameOptions options)
    : device_(options.dataDir, std::move(options.deployment)),
      engine_(std::move(options.wallClock)) {
  // The templates loaded below may name these types, so they must be known first.
  RegisterGameTypes();
  options.config.Validate();

  engine_.window().setTitle(QStringLiteral("Plovik"));
  // The colon makes the URL's path a Qt resource name, which is what QIcon can open.
  engine_.window().setIcon(QIcon(':' + AssetUrl("art/icons/app.svg").path()).pixmap(128));
  engine_.OpenScene(std::string(EnumName(EPZSceneType::Startup)));
  Instantiate(engine_.LoadTemplate("parts/Throbber.qml"), engine_.scene());

  // In the order in which a player meets them, and then the popups that a result makes ahead; the
  // sandbox is the designers'.
  std::vector<std::string> templates;
  for (const EPZSceneType scene : {EPZSceneType::Login, EPZSceneType::Lobby, EPZSceneType::MainPlay,
                                   EPZSceneType::PlayResult}) {
    templates.push_back(Engine::ScenePath(EnumName(scene)));
  }
  for (const EPZPopupType popup :
       {EPZPopupType::DailyPlayReward, EPZPopupType::TikloLevelUp, EPZPopupType::NewSkin}) {
    // A popup without an entry in the configuration is passed over; it is not an error here.
    const auto entry = std::ranges::find(options.config.popupTemplates, EnumName(popup),
                                         &PZManagerConfig::NamedTemplate::name);
    if (entry != options.config.popupTemplates.end()) templates.push_back(entry->objectTemplate);
  }
  engine_.CompileAhead(std::move(templates));
  // This moves the configuration away, so every lookup in it has to come earlier.
  Create<PZManager>(engine_.scene(), std::make_shared<PZManagerConfig>(std::move(options.config)));
}

}  // namespace PZ
