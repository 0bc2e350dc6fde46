#pragma once

#include <memory>
#include <string_view>
#include <vector>

#include "app/core/scene.h"
#include "app/game/skin.h"
#include "play/board/plovik_world_controller.h"
#include "protocol/messages/forward.h"

namespace plovik {
class EndMainPlayRep;
}

namespace PZ {

class PZHintContext;
class PZPlovikWorldPlayerInputHandler;
class PZPuzzlePlayRecord;
class PZUIMainPlayScene;
struct PZCompetitionContext;
struct PZMainPlaySceneOpenArgs;

// Runs one main play, from its intro until the back end has accepted the clear.
class PZMainPlayScene : public PZScene {
 public:
  // Stays idle for anything but PZMainPlaySceneOpenArgs with a record.
  void Initialize(std::shared_ptr<PZSceneOpenArgs> args) override;
  // Asks whether to leave for the lobby.
  void Close() override;
  // Applies what the back end granted and goes on to the result, or to the lobby after a refusal.
  void OnEndMainPlay(const Plovik::EndMainPlayRep& reply);

  const PZPuzzlePlayRecord* playRecord() const { return playRecord_.get(); }

 protected:
  void OnCreate() override;
  void OnActivate() override;
  void OnUpdate() override;

 private:
  void SetPlayRecord(std::shared_ptr<PZPuzzlePlayRecord> newPlayRecord);
  void SetCompetitionContext(const PZCompetitionContext* competitionContext);
  Routine DoWaitAndStartPlay();
  void StartGuide(std::string_view guideStageHash);
  Routine DoGuideSwipe();
  void GuideButtons();

  void SetHintContext(const PZHintContext* hintContext);
  // Until the hint has landed on the board, the taps of the burst that bought it buy no other.
  Routine DoLetHintArrive();
  void OnClickNextHintButton();
  void OnClickNextHintWithAdButton();
  void BeginHint();
  void RequestHint(bool withAd);
  // Now, or once the advertisement that paid for the hint has closed.
  void AfterHintAd(Action action);

  void OnClickUndoButton();
  void OnClickResetButton();
  void OnClickLobbyButton();
  void OnClickPlovikSkinButton();

  void OnWorldUpdated(const PZPlovikWorld& world);
  void OnUndoTriggered();
  void OnResetTriggered();
  void OnResetProgress(float progress);
  void OnEquippedSkinsChanged(const std::vector<PZSkin>& skins);

  void ClearPlay();
  void EndMainPlayWithDelay();
  Routine DoEndMainPlayWithDelay();

  // A callback that does nothing once the puzzle is cleared or the scene is gone, so
  // that a won play is neither lost nor charged for while it is being reported.
  template <typename Callback>
  auto UntilCleared(Callback callback);
  void DisableUndoAndReset();
  void ShowStepCount();

  QPointer<PZUIMainPlayScene> ui_;
  QPointer<PZPlovikWorldController> worldController_;
  QPointer<PZPlovikWorldPlayerInputHandler> worldPlayerInputHandler_;
  std::shared_ptr<PZMainPlaySceneOpenArgs> sceneOpenArgs_;
  std::shared_ptr<PZPuzzlePlayRecord> playRecord_;
  QPointer<QQuickItem> hintObject_;
  RoutineHandle endMainPlayWithDelayRoutine_;
  bool canUndo_ = true;
  bool canReset_ = true;
  bool isCleared_ = false;
  // While an advertisement for a hint shows, the hint that it paid for waits to be shown.
  bool isHintAdShowing_ = false;
  bool isHintAdEarned_ = false;
  Action afterHintAd_;
};

}  // namespace PZ
