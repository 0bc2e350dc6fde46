#include <QQmlEngine>

#include "app/core/manager.h"
#include "app/core/popup_control.h"
#include "app/core/scene_control.h"
#include "platform/engine/engine.h"
#include "platform/engine/window/input.h"
#include "tests/support/offline_test.h"

namespace PZ {
namespace {

class CountingScene : public PZScene {
 public:
  void Initialize(std::shared_ptr<PZSceneOpenArgs> given) override { args = std::move(given); }
  // Only counts, so the scene stays in place and can be asked afterwards.
  void Close() override { ++closes; }

  std::shared_ptr<PZSceneOpenArgs> args;
  int closes = 0;
};

class Popups : public OfflineTest {
 protected:
  Popups() {
    // Done in the constructor because it runs before SetUp, where the game is started with these
    // options.
    game.options.config.sceneAttributes[EPZSceneType::Startup] = {
        []() -> PZScene* { return new CountingScene; }};
  }

  // Looked up anew at each call, since a load replaces the scene. There must be one.
  static CountingScene& Scene() { return *FindObject<CountingScene>(); }
  PopupAction Note(char letter) {
    return [this, letter](PZUIPopup& popup) {
      trace += letter;
      // Closing a popup again from its own close action must not run that action a second time,
      // which would double the letter.
      if (popup.isClosed()) popup.Close();
    };
  }

  std::string trace;
};

TEST_F(Popups, TheBackKeyClosesTheNewestFirstAndThenTheScene) {
  PZUIPopup* const older = PZManager::popup().OpenSimple("older", Note('a'));
  PZManager::popup().OpenSimple("newer", Note('b'));
  older->closable = false;

  game.PressKey(Qt::Key_Escape);
  // The older popup refuses to close but still uses up the key: the scene's count is zero further
  // down.
  game.PressKey(Qt::Key_Escape);
  EXPECT_EQ(trace, "b");

  older->closable = true;
  game.PressKey(Qt::Key_Escape);
  EXPECT_EQ(trace, "ba");
  EXPECT_EQ(Scene().closes, 0);

  game.PressKey(Qt::Key_Escape);
  EXPECT_EQ(Scene().closes, 1);
}

TEST_F(Popups, TheBackKeyDoesNothingDuringStartUp) {
  game.Start();
  // Enough frames for the scene to exist, too few for the start-up to be complete.
  game.Step(7);
  game.PressKey(Qt::Key_Escape);
  EXPECT_EQ(Scene().closes, 0);
}

TEST_F(Popups, ConfirmingRunsBothActionsOnceEvenAfterAReactivation) {
  const QPointer popup = PZManager::popup().Open<PZUIConfirmPopup>(
      EPZPopupType::Confirm, {.header = "  ", .body = "<size=9>Sure?", .closeAction = Note('b')});
  popup->SetConfirmAction(Note('a'));
  // If each activation hooked up the button once more, the click below would run the actions
  // twice.
  SetActive(popup, false);
  SetActive(popup, true);
  game.Wait(0.5);
  // A header of nothing but spaces counts as empty.
  EXPECT_FALSE(popup->headerRect->isVisible());
  EXPECT_TRUE(game.Shows("<size=9>Sure?"));

  game.Click(popup->confirmButton);
  EXPECT_EQ(trace, "ab");
  EXPECT_FALSE(popup);
}

TEST_F(Popups, OneThatCannotBeMadeIsAWarningAndLeavesNothing) {
  game.log.Allow("name=");
  PZManagerConfig& config = game.options.config;
  // Each type fails at another point: Option has no template, Credit has one but loses its
  // attribute, and Confirm gets a template that makes a different kind of popup.
  config.popupTemplates = {{"Confirm", "popups/Simple.qml"}, {"Credit", "popups/Simple.qml"}};
  config.popupAttributes.erase(EPZPopupType::Credit);
  game.StartUp();

  for (const auto& [type, warning] :
       {std::pair{EPZPopupType::Option, "Cannot find a popup template: name=\"Option\""},
        {EPZPopupType::Credit, "Cannot find a popup attribute: name=\"Credit\""},
        {EPZPopupType::Confirm, "Cannot get a popup component: name=\"Confirm\""}}) {
    EXPECT_EQ(PZManager::popup().Open(type), nullptr);
    EXPECT_EQ(game.log.Count(warning), 1);
  }
  // A blocker left behind by a failed popup would go on swallowing input with nothing to close.
  EXPECT_EQ(FindObject<InputBlocker>(), nullptr);
}

TEST_F(Popups, GoAwayWithTheirSceneAndTheLastLoadWins) {
  const QPointer popup = PZManager::popup().OpenSimple("", Note('a'));
  const auto args = std::make_shared<PZSceneOpenArgs>();
  PZManager::scene().Load(EPZSceneType::Startup);
  // Both loads come before the next frame. Only this one carries arguments, which tells below
  // which of them took effect.
  PZManager::scene().Load(EPZSceneType::Startup, args);
  game.Step();

  EXPECT_FALSE(popup);
  // A popup removed with its scene does not run its close action.
  EXPECT_EQ(trace, "");
  EXPECT_EQ(FindObjects<CountingScene>().size(), 1);
  EXPECT_EQ(Scene().args, args);
}

TEST_F(Popups, OneMadeAheadIsMadeOverFramesUnseenAndOpensAsAnyOther) {
  QQmlIncubationController& making = *game.engine().qml().incubationController();
  PZManager::popup().Prepare(EPZPopupType::Simple);
  EXPECT_EQ(making.incubatingObjectCount(), 1);
  game.StepUntil([&] { return making.incubatingObjectCount() == 0; }, "the popup made");
  EXPECT_EQ(FindObject<PZUIPopup>(), nullptr) << "asleep until it opens";
  EXPECT_EQ(FindObject<InputBlocker>(), nullptr);

  PZUIPopup* const popup = PZManager::popup().OpenSimple("made ahead", Note('a'));
  ASSERT_NE(popup, nullptr);
  // The popup made ahead is the one that opened; a second would have been made had it been passed
  // over.
  EXPECT_EQ(FindObjects<PZUIPopup>().size(), 1);
  game.StepUntil([&] { return game.Shows("made ahead"); }, "the popup shown");
  game.PressKey(Qt::Key_Escape);
  EXPECT_EQ(trace, "a");

  // One made for a scene that has gone goes with it, whether or not it was finished.
  for (const int frames : {0, 60}) {
    // With no frames the popup is still being made when the scene goes; after 60 it is meant to be
    // finished and asleep. Neither may be left over, so one popup is found afterwards.
    PZManager::popup().Prepare(EPZPopupType::Simple);
    game.Step(frames);
    PZManager::scene().Load(EPZSceneType::Startup);
    game.Step(2);
    EXPECT_EQ(making.incubatingObjectCount(), 0);
    const QPointer fresh = PZManager::popup().OpenSimple("made now", Note('b'));
    game.StepUntil([&] { return game.Shows("made now"); }, "the popup made at once");
    EXPECT_EQ(FindObjects<PZUIPopup>().size(), 1);
    fresh->Close();
    game.Step();
  }
}

}  // namespace
}  // namespace PZ
