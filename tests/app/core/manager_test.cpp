/*
 * Starts the game frame by frame to see how PZManager brings up its controls and what faulty or
 * altered configuration does to it, then tests some core parts of a running game. The StartUp
 * tests begin with nothing started, so that they can change the options before they start the game
 * themselves. The Core tests use OfflineTest as it is and reach the queue and the indicator
 * through the manager. Expected errors are first allowed in the log and then counted there.
 */
#include "app/core/manager.h"

#include <thread>

#include "app/core/content/localization_control.h"
#include "app/core/content/table_control.h"
#include "app/core/manager_config.h"
#include "app/core/storage/pref_store.h"
#include "app/core/thread_safe_control.h"
#include "app/core/throbber_control.h"
#include "platform/engine/window/game_window.h"
#include "platform/engine/window/input.h"
#include "tests/support/captured_log.h"
#include "tests/support/offline_test.h"

namespace PZ {
namespace {

class StartUp : public OfflineTest {
  // Leaves out the start-up of the base, so that a test can set options first and watch the single
  // frames.
  void SetUp() override {}
};

// Gives one flag for each control type, in the order in which the types are listed.
template <typename... Controls>
std::vector<bool> Exist() {
  return {(PZManager::Find<Controls>() != nullptr)...};
}

TEST_F(StartUp, AddsOneControlAFrameInItsOrder) {
  game.Start();
  // After n steps exactly the first n controls exist. With three frames, for instance, these are
  // the thread-safe, table and localization controls.
  for (int frames = 0; frames <= 22; ++frames) {
    std::vector<bool> expected(22);
    std::fill_n(expected.begin(), frames, true);
    EXPECT_EQ((Exist<PZThreadSafeControl, PZTableControl, PZLocalizationControl, PZSceneControl,
                     PZThrobberControl, PZPopupControl, PZSandboxControl, PZCdnConfigControl,
                     PZAdjustControl, PZNetworkControl, PZAccountControl, PZQorvServiceControl,
                     PZServerConfigControl, PZCurrencyControl, PZSkinControl, PZStagePlayControl,
                     PZSoundControl, PZAdsControl, PZNotificationControl, PZAnimatorControl,
                     PZHapticControl, PZTikloControl>()),
              expected);
    // This holds even at 22 frames, when the last control is there: the manager needs the 23rd
    // step to count as initialized.
    EXPECT_FALSE(PZManager::hasInitialized());
    game.Step();
  }
  EXPECT_TRUE(PZManager::hasInitialized());
}

TEST_F(StartUp, ASecondManagerChangesNothing) {
  game.StartUp();
  const PZManager* const first = PZManager::instance();
  const PZTableControl* const table = &PZManager::table();

  auto* const second = Create<PZManager>(game.engine().scene(),
                                         std::make_shared<PZManagerConfig>(game.options.config));
  // More frames than a whole start-up takes, so a second manager that did build controls would
  // have replaced the table by now.
  game.Step(30);
  Destroy(second);
  game.Step();
  EXPECT_EQ(PZManager::instance(), first);
  EXPECT_EQ(&PZManager::table(), table);
}

TEST_F(StartUp, StopsWithAnErrorAtFaultyData) {
  game.log.Allow("Exception in a routine");
  // An intact copy, from which the options are restored before each new fault.
  const PZManagerConfig sound = game.options.config;
  const std::vector<void (*)(PZManagerConfig&)> faults = {
      [](PZManagerConfig& config) { config.configTable = "{"; },
      [](PZManagerConfig& config) { config.localizationTable = R"({"rows": [{}]})"; },
      [](PZManagerConfig& config) {
        // Each row is fine by itself; the fault is that two share a key.
        config.localizationTable = R"({"rows": [{"key": "a"}, {"key": "a"}]})";
      },
      [](PZManagerConfig& config) {
        config.popupTemplates.push_back({"Simple", ""});
      },
  };
  int errors = 0;
  for (const auto spoil : faults) {
    // The assignment yields the options' own configuration, so the fault goes into the restored
    // copy that the next start reads.
    spoil(game.options.config = sound);
    game.Start();
    game.Step(30);
    EXPECT_FALSE(PZManager::hasInitialized());
    // The log is kept over the restarts, so the count grows by one with each fault. A start that
    // failed twice over would break it.
    EXPECT_EQ(game.log.Count("Exception in a routine"), ++errors);
  }
}

TEST_F(StartUp, OnlyAPhoneGoesFullScreen) {
  game.Start();
  EXPECT_EQ(game.engine().window().windowState(), Qt::WindowNoState);
  game.options.deployment.platform = Platform::Android;
  game.Start();
  EXPECT_EQ(game.engine().window().windowState(), Qt::WindowFullScreen);
}

TEST_F(StartUp, ReadsTheTablesThatItIsGiven) {
  game.options.config.configTable = R"({"cdn": {"checkIntervalSeconds": 5}})";
  // With the arguments "7" and "{0}", {1} becomes {0}, and {{{0}}} becomes a literal brace, 7 and
  // a literal brace. The inserted {0} is not expanded again.
  game.options.config.localizationTable = R"({"rows": [{"key": "k", "english": "{1} {{{0}}}"}]})";
  game.StartUp();

  EXPECT_EQ(PZManager::table().config().cdn.checkIntervalSeconds, 5);
  EXPECT_FALSE(PZManager::table().config().replay.autoStart);
  EXPECT_EQ(PZManager::l10n().Localize("k", {"7", "{0}"}), "{0} {7}");
  // Without arguments the text is not formatted at all, so even the doubled braces stay.
  EXPECT_EQ(PZManager::l10n().Localize("k"), "{1} {{{0}}}");
  // Keys are case-sensitive, and an unknown one gives an empty text.
  EXPECT_EQ(PZManager::l10n().Localize("K", {"7"}), "");
}

// A name must match a popup type exactly, including its case and any trailing space.
TEST(ManagerConfig, RefusesPopupTemplatesThatNameNoPopup) {
  struct Case {
    std::string name;
    bool accepted;
  };
  const Case cases[] = {
      {"Simple", true},   {"Option", true},  {"DailyPlayReward", true},
      {"Options", false}, {"option", false}, {"Simple ", false},
      {"", false},
  };
  for (const Case& entry : cases) {
    CapturedLog log;
    log.Allow("doesn't exist in EPZPopupType.");
    PZManagerConfig config;
    // The valid first entry shows that only the faulty one is reported.
    config.popupTemplates = {{"Confirm", "popups/Confirm.qml"}, {entry.name, "popups/Any.qml"}};
    config.Validate();
    EXPECT_EQ(log.Text(), entry.accepted ? "" : entry.name + "\" doesn't exist in EPZPopupType.\n")
        << '"' << entry.name << '"';
  }
}

using Core = OfflineTest;

TEST_F(Core, TheQueueKeepsItsOrderPastFailuresAndDropsZombies) {
  game.log.Allow("thin ice");
  PZThreadSafeControl& queue = PZManager::threadSafe();
  auto mortal = std::make_unique<QObject>();
  const QPointer<const QObject> owner = mortal.get();
  std::string trace;

  // The main thread waits in join, so all of these actions are queued before the first can run.
  std::thread([&] {
    queue.RunOnMainThread(&queue, [&] { trace += 'a'; });
    queue.RunOnMainThread(&queue, [] { throw std::runtime_error("thin ice"); });
    queue.RunOnMainThread(owner, [&] { trace += 'z'; });
    // An action may queue another while the queue is being worked off, and both must have run
    // after the single step below.
    queue.RunOnMainThread(&queue, [&] { queue.RunOnMainThread(&queue, [&] { trace += 'b'; }); });
  }).join();
  // The owner dies between queueing and running, which the tick must notice. The action queued
  // next has lost its owner already and is turned away at once. Hence one message from each place.
  mortal.reset();
  queue.RunOnMainThread(owner, [&] { trace += 'z'; });
  game.Step();

  EXPECT_EQ(trace, "ab");
  EXPECT_EQ(game.log.Count("zombie action detected @ ThreadSafe.Run"), 1);
  EXPECT_EQ(game.log.Count("zombie action detected @ ThreadSafe.Tick"), 1);
}

TEST_F(Core, TheBusyIndicatorTakesPressesAtOnceButShowsOnlyAfterAMoment) {
  const QImage idle = game.Grab();
  // The second round shows that the delay starts anew after the indicator has been off for a
  // frame.
  for (int wait = 0; wait < 2; ++wait) {
    PZManager::throbber().Switch(true);
    game.MouseDown({500, 500});
    // The press does not reach the game's input, although nothing is drawn yet.
    EXPECT_FALSE(Input::Get().mouse().held);
    game.MouseUp({500, 500});
    EXPECT_EQ(game.Grab(), idle);
    game.Wait(1.5);
    // Off and on again within one frame does not restart the delay, so the indicator appears in
    // the next frames.
    PZManager::throbber().Switch(false);
    PZManager::throbber().Switch(true);
    game.Step(2);
    EXPECT_NE(game.Grab(), idle);

    PZManager::throbber().Switch(false);
    EXPECT_EQ(game.Grab(), idle);
    game.Step();
  }
}

TEST_F(Core, RecordsAreStoredInTheirFormatAndOnlyTheAccountsOutlivesDeleteAll) {
  EXPECT_TRUE(PZPrefStore::GetObject<PZSoundPref>().bgmOn);
  // Reading a record that is not there gives its defaults without storing them.
  EXPECT_FALSE(PZPrefStore::HasKey<PZSoundPref>());

  PZPrefStore::SetObject(PZSoundPref{.bgmOn = false, .effectVolume = 0.5});
  PZPrefStore::SetObject(PZAccountPref{.lastAccountChannel = EPZAccountChannel::GPGS});
  const Preferences& stored = Device::Get().preferences();
  // Members that were not set are written too, with their defaults. The text is compared exactly,
  // since records stored earlier must stay readable.
  EXPECT_EQ(stored.Get("PZSoundPref"),
            R"({"bgmOn":false,"effectOn":true,"bgmVolume":1.0,"effectVolume":0.5})");

  PZPrefStore::DeleteAll();
  EXPECT_FALSE(PZPrefStore::HasKey<PZSoundPref>());
  EXPECT_EQ(stored.Get("PZAccountPref"),
            R"({"isForceSignInAnonymously":false,"lastAccountChannel":3,"lastPlatformId":"N/A"})");
}

TEST_F(Core, ARecordToleratesOtherMembersAndReadsAsItsDefaultsWhenDamaged) {
  game.log.Allow("PZSoundPref is damaged");
  Device::Get().preferences().Set("PZSoundPref", R"({"bgmOn": false, "reverb": 3})");
  const auto record = PZPrefStore::GetObject<PZSoundPref>();
  // The unknown member is ignored, and the one left out keeps its default.
  EXPECT_TRUE(!record.bgmOn && record.effectOn);

  int errors = 0;
  // In the last text bgmOn is readable and false, but the volume has the wrong type. The whole
  // record falls back to its defaults, so bgmOn reads as true.
  for (const char* text : {"", "{\"bgmOn\": fa", "[]", R"({"bgmOn": false, "bgmVolume": "x"})"}) {
    Device::Get().preferences().Set("PZSoundPref", text);
    EXPECT_TRUE(PZPrefStore::GetObject<PZSoundPref>().bgmOn) << text;
    EXPECT_EQ(game.log.Count("PZSoundPref is damaged"), ++errors);
  }
}

}  // namespace
}  // namespace PZ
