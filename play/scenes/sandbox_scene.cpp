#include "play/scenes/sandbox_scene.h"

#include <algorithm>

#include "app/core/content/sandbox_control.h"
#include "app/core/scene_control.h"
#include "platform/engine/motion/clock.h"
#include "play/board/plovik_world_player_input_handler.h"
#include "play/ui/views/sandbox_view.h"

namespace PZ {
namespace {

int MapCount() { return static_cast<int>(PZManager::sandbox().mapAssets.size()); }

}  // namespace

void PZSandboxScene::OnCreate() {
  ui_ = GetUI<PZUISandboxScene>();
  worldController_ = FindObject<PZPlovikWorldController>();
  inputHandler_ = FindObject<PZPlovikWorldPlayerInputHandler>();
  if (!ui_) return;
  ui_->SetNextButton(WhileAlive(this, &PZSandboxScene::SetNextWorld));
  ui_->SetPreviousButton(WhileAlive(this, &PZSandboxScene::SetPreviousWorld));
  ui_->SetLobbyButton(OnClickLobbyButton);
  ShowWhetherThereIsAWayBack();
}

void PZSandboxScene::OnActivate() {
  if (!worldController_) return;
  SubscribeWhileActive(worldController_->OnWorldUpdated, &PZSandboxScene::OnWorldUpdated);
}

void PZSandboxScene::SetWorldByMapIndex(int index) {
  if (!ui_ || !worldController_ || index < 0 || index >= MapCount()) return;
  const PZSandboxConfig::MapAsset& map = PZManager::sandbox().mapAssets[index];
  // A button pressed while a solved map lingers leads from it; the pending move on goes.
  moveOnRoutine_.Stop();
  HoldTheBoard(false);
  ui_->SetMapTitle(map.name);
  worldController_->SetWorld(map.text);
  currentMapIndex_ = index;
  ShowWhetherThereIsAWayBack();
}

void PZSandboxScene::SetNextWorld() {
  if (MapCount() > 0) SetWorldByMapIndex((currentMapIndex_ + 1) % MapCount());
}

void PZSandboxScene::SetPreviousWorld() { SetWorldByMapIndex(std::max(0, currentMapIndex_ - 1)); }

void PZSandboxScene::OnWorldUpdated(const PZPlovikWorld& world) {
  ShowWhetherThereIsAWayBack();
  if (!world.IsGameEnded()) return;
  // An undo in the meantime would take the player off the flag as the next map comes.
  HoldTheBoard(true);
  RestartRoutine(moveOnRoutine_, DoMoveOnAfterTheClear());
}

Routine PZSandboxScene::DoMoveOnAfterTheClear() {
  co_await Seconds(kClearSeconds);
  SetNextWorld();
}

void PZSandboxScene::HoldTheBoard(bool isHeld) {
  if (inputHandler_) inputHandler_->HoldInput(EPZInputHold::Clear, isHeld);
}

// The first map has none before it, so going back there only starts it again.
void PZSandboxScene::ShowWhetherThereIsAWayBack() {
  if (ui_ && worldController_) {
    ui_->SetPreviousButtonInteractable(currentMapIndex_ > 0 ||
                                       !worldController_->GetSteps().empty());
  }
}

void PZSandboxScene::OnClickLobbyButton() { PZManager::scene().Load(EPZSceneType::Lobby); }

}  // namespace PZ
