/*
 * Carries the steps that tests of the screens share: entering as a prepared player, loading a
 * scene, starting a play, and answering popups. It also stages awkward moments, such as leaving a
 * scene before a reply has come or killing the game and its back end while an advertisement is
 * open. Those helpers set a fault, wait until the request or reward is under way, act, and then
 * lift the fault. They rely on that order, and the ones that kill the game end by entering the
 * lobby again.
 */
#include "tests/play/play_test.h"

#include <algorithm>

#include "app/core/scene_control.h"
#include "app/online/network_control.h"
#include "app/online/services/stage_play_service.h"
#include "platform/device/ads/house_card.h"
#include "platform/engine/widgets/picture.h"
#include "protocol/schema/Dtos.pb.h"

namespace PZ {

void PlayTest::EnterAsRegular(const std::string& sql) {
  // The first entry makes sure there is a player for the SQL to change; the second one below makes
  // the game load the changed rows.
  game.EnterLobby();
  // The statements have no condition, so they apply to each player in the database. The caller's
  // SQL is appended last and can therefore change the skins added here, for example to equip them.
  game.EditDatabase(R"(
      UPDATE players SET nickname = 'Snowdrop', level = 8;
      REPLACE INTO currencies SELECT id, column1, column2
        FROM players, (VALUES (1, 1240), (2, 40), (3, 4));
      INSERT INTO skins SELECT NULL, id, column1, column2, 0
        FROM players, (VALUES (10010, 1), (10002, 1), (10006, 1), (10009, 1), (20001, 2),
                              (20004, 2), (40002, 3), (40005, 3));)" +
                    sql);
  game.EnterLobby();
}

void PlayTest::Load(EPZSceneType sceneType, std::shared_ptr<PZSceneOpenArgs> args) {
  PZManager::scene().Load(sceneType, std::move(args));
  game.StepUntil([] { return !PZManager::scene().IsLoading(); }, EnumName(sceneType));
}

std::shared_ptr<PZPuzzlePlayRecord> PlayTest::MakeRecord(Plovik::MainStageTypes stageType,
                                                         const std::string& level) {
  constexpr int kUnknownId = 9999;
  constexpr int kCrown = 10011;
  constexpr int kPenguin = 20001;

  Plovik::PuzzleDto puzzle;
  puzzle.set_map_data(level);
  auto record = std::make_shared<PZPuzzlePlayRecord>(kUnknownId, 2, stageType, PZPuzzle(puzzle));
  record->SetHintContext({level, "", 3});
  if (stageType == Plovik::MAIN_STAGE_TYPES_COMPETITION) {
    // Both templates are dereferenced, so the game must have its skin tables loaded before a
    // competition is made.
    PZSkinControl& skins = PZManager::skin();
    record->SetCompetitionContext(
        {.player = {7, kLongNickname},
         .skins = {{1, *skins.GetSkinTemplate(kCrown)}, {2, *skins.GetSkinTemplate(kPenguin)}}});
  }
  return record;
}

void PlayTest::StartNextPlay() {
  PZManager::network().stagePlayService()->StartMainPlay();
  game.StepUntilScene(EPZSceneType::MainPlay);
  StepUntilPlaying();
}

void PlayTest::StepUntilPlaying() {
  game.StepUntil([] { return Robot::scene().playRecord()->isPlaying; }, "the end of the intro");
}

void PlayTest::LeaveBeforeTheReply(const std::string& request, const Action& send) {
  constexpr int kUntilFurtherNotice = 1000;
  game.log.Allow(request + "Rep");
  // The count is high enough that repeated tries keep failing until the lobby is reached. Setting
  // it to 0 afterwards lets the waiting request through.
  game.FailNext(request, kUntilFurtherNotice);
  send();
  game.StepUntil([] { return PZManager::network().HasAnyWaitingRequest(); }, request);
  Load(EPZSceneType::Lobby);
  game.FailNext(request, 0);
  game.StepUntilAnswered();
}

void PlayTest::ClickAndAwaitAnswer(const Button* button) {
  game.Click(button);
  game.StepUntilAnswered();
}

void PlayTest::Confirm() {
  ClickAndAwaitAnswer(Await<PZUIConfirmPopup>(EPZPopupType::Confirm).confirmButton);
}

void PlayTest::WatchAd() {
  game.StepUntil([] { return FindObject<HouseCard>() != nullptr; }, "the advertisement");
  // The close button is locked at first, so a click before lockedSeconds is over would not close
  // the card. The extra half second is a margin.
  game.Wait(FindObject<HouseCard>()->lockedSeconds + 0.5);
  ClickAndAwaitAnswer(FindObject<HouseCard>()->closeButton);
}

void PlayTest::KillOnceTheAdHasPaid() {
  constexpr std::string_view kPaid = "Rewarded ad rewarded the user";
  // The log may already hold such lines from earlier advertisements, so the wait below is for one
  // more than this count.
  const int paid = game.log.Count(kPaid);
  game.StepUntil([] { return FindObject<HouseCard>() != nullptr; }, "the advertisement");
  game.StepUntil([&] { return game.log.Count(kPaid) > paid; }, "the reward");
  game.WaitWithAnswers(GameDriver::kFrameSeconds);
  // Without the card still open, the kill would come too late for the case in question. A failed
  // ASSERT returns from this helper only; the calling test runs on.
  ASSERT_NE(FindObject<HouseCard>(), nullptr);
  // The back end goes down first, so it cannot handle something the game sends while it stops.
  game.StopBackend();
  game.Stop();
  game.StartBackend();
  game.EnterLobby();
}

void PlayTest::KillWhileTheBackEndHolds(const std::string& request, OnlineGame::Fault fault) {
  constexpr int kUntilFurtherNotice = 1000;
  // Taken before the wait, so that an earlier request of the same name is not mistaken for the new
  // one.
  const int sent = game.RequestCount(request);
  game.log.Allow(request + "Rep");  // The failure may reach the game before it is killed.
  game.FailNext(request, kUntilFurtherNotice, fault);
  game.StepUntil([] { return FindObject<HouseCard>() != nullptr; }, "the advertisement");
  game.StepUntil([&] { return game.RequestCount(request) > sent; }, request);
  ASSERT_NE(FindObject<HouseCard>(), nullptr);
  game.StopBackend();
  game.Stop();
  // Lifted while both are down, so that the restarted game gets normal answers to this request.
  game.FailNext(request, 0);
  game.StartBackend();
  game.EnterLobby();
}

bool PlayTest::Draws(QQuickItem* item, const QString& source) {
  return std::ranges::any_of(GetComponentsInChildren<Picture>(item), [&](const Picture* picture) {
    return picture->isVisible() && picture->source() == source;
  });
}

void PlayTest::SaveSettledPicture(std::string_view name) {
  game.Wait(1.4);
  game.SavePicture(name);
}

}  // namespace PZ
