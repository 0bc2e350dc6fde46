/*
 * Takes the game from the lobby into a main play by one of two ways. A record made here is handed
 * to the scene directly through Open, while StartNextPlay has the play started by the stage play
 * control and waits for its scene and the end of its intro. ReachButtonsGuide builds on the second
 * way by solving one play and going on to the next.
 */
#include "tests/play/main_play_game.h"

#include "app/core/manager.h"
#include "app/core/scene_control.h"
#include "app/game/currency_control.h"
#include "app/game/skin_control.h"
#include "app/game/stage_play_control.h"
#include "play/ui/views/play_result_view.h"
#include "protocol/schema/Dtos.pb.h"

namespace PZ {

std::shared_ptr<PZPuzzlePlayRecord> MainPlayGame::MakeRecord(Plovik::MainStageTypes stageType,
                                                             const std::string& level) {
  constexpr int kUnknownId = 9999;
  constexpr int kCrown = 10011;
  constexpr int kPenguin = 20001;

  Plovik::PuzzleDto puzzle;
  puzzle.set_map_data(level);
  auto record = std::make_shared<PZPuzzlePlayRecord>(kUnknownId, 2, stageType, PZPuzzle(puzzle));
  record->SetHintContext({level, "", 3});
  if (stageType == Plovik::MAIN_STAGE_TYPES_COMPETITION) {
    PZSkinControl& skins = PZManager::skin();
    // The templates are looked up and dereferenced here, so the skin tables must be loaded and
    // hold both ids before a competition is made.
    record->SetCompetitionContext(
        {.player = {7, kLongNickname},
         .skins = {{1, *skins.GetSkinTemplate(kCrown)}, {2, *skins.GetSkinTemplate(kPenguin)}}});
  }
  return record;
}

void MainPlayGame::Open(std::shared_ptr<PZPuzzlePlayRecord> record) {
  PZManager::scene().Load(EPZSceneType::MainPlay,
                          std::make_shared<PZMainPlaySceneOpenArgs>(std::move(record)));
  StepUntil([] { return !PZManager::scene().IsLoading(); }, "the main play");
}

void MainPlayGame::StartNextPlay() {
  PZManager::stagePlay().StartMainPlay();
  // The scene has to be there first, because the next wait reads the play record from it.
  StepUntilScene(EPZSceneType::MainPlay);
  StepUntilPlaying();
}

void MainPlayGame::StepUntilPlaying() {
  StepUntil([] { return scene().playRecord()->isPlaying; }, "the end of the intro");
}

void MainPlayGame::ReachButtonsGuide() {
  StartNextPlay();
  Solve();
  StepUntilScene(EPZSceneType::PlayResult);
  // Raises the event itself instead of clicking, so the button need not be in reach yet. The next
  // main play follows from it.
  FindObject<PZUIPlayResultScene>()->skipRouletteButton->onClick.Raise();
  StepUntilScene(EPZSceneType::MainPlay);
  StepUntilPlaying();
  Wait(1);
}

PZPlayerCurrency& MainPlayGame::coins() { return *PZManager::currency().GetPlayerCurrency(kCoin); }

}  // namespace PZ
