/*
 * Turns a scene type into the scene's logic component and remembers the current one. Initialize
 * starts from the scene that the engine already shows, whereas Load starts a routine that waits
 * for the engine first; both end in Enter. The components come from config_, so Initialize has to
 * run before CreateSceneComponent can be used.
 */
#include "app/core/scene_control.h"

#include <stdexcept>

#include "app/core/manager.h"
#include "app/core/manager_config.h"
#include "platform/engine/engine.h"
#include "platform/engine/window/game_window.h"

namespace PZ {

void PZSceneControl::Initialize(PZManager& manager) {
  config_ = &manager.config();
  const std::string& name = Engine::Get().sceneName();
  const auto sceneType = ParseEnum<EPZSceneType>(name);
  if (!sceneType) throw std::runtime_error(fmt::format("\"{}\" is no scene of the game.", name));
  Enter(*sceneType, nullptr);
}

void PZSceneControl::Load(EPZSceneType sceneType, std::shared_ptr<PZSceneOpenArgs> args) {
  loadRoutine_ = StartRoutine(DoLoad(sceneType, std::move(args)));
}

PZScene* PZSceneControl::CreateSceneComponent(EPZSceneType sceneType) {
  const auto attribute = config_->sceneAttributes.find(sceneType);
  // Enter takes this null as having no current scene, and the args are then dropped.
  if (attribute == config_->sceneAttributes.end()) return nullptr;

  PZScene* const scene = attribute->second.type();
  scene->setObjectName(QString::fromUtf8(EnumName(sceneType)));
  Adopt(scene, Engine::Get().scene());
  return scene;
}

QQuickItem* PZSceneControl::camera() { return Engine::Get().window().canvas(); }

bool PZSceneControl::TryCloseLast() {
  // A QPointer reads as null once its scene is destroyed, so no stale pointer is followed here.
  if (!current_) return false;
  current_->Close();
  return true;
}

Routine PZSceneControl::DoLoad(EPZSceneType sceneType, std::shared_ptr<PZSceneOpenArgs> args) {
  const std::string name(EnumName(sceneType));
  co_await Engine::Get().LoadScene(name);
  Enter(sceneType, std::move(args));
}

void PZSceneControl::Enter(EPZSceneType sceneType, std::shared_ptr<PZSceneOpenArgs> args) {
  current_ = CreateSceneComponent(sceneType);
  if (current_) current_->Initialize(std::move(args));
}

}  // namespace PZ
