/*
 * Takes the game from its start through the splash, the content-delivery files, the sign-in and
 * the terms to the lobby, and checks each way in which that path can stop. Faults are planted
 * through the deployment options, overridden files, FailNext() or the replies of ScriptedServers,
 * mostly before Start(), because the login begins with it. A test then waits for the popup or
 * button that the fault should lead to and, where the player may go on, removes the fault and
 * continues to the lobby. Stored preferences and request counts show what one run leaves for the
 * next.
 */
#include <atomic>
#include <fstream>

#include <gmock/gmock.h>

#include "app/core/content/localization_control.h"
#include "app/core/manager.h"
#include "app/core/storage/pref_store.h"
#include "app/game/currency_control.h"
#include "app/game/server_config_control.h"
#include "app/online/account_control.h"
#include "app/online/cdn_config_control.h"
#include "app/online/network_control.h"
#include "platform/engine/motion/clock.h"
#include "platform/engine/window/input.h"
#include "play/ui/popups/link_popups.h"
#include "play/ui/popups/terms_agreement_popup.h"
#include "play/ui/views/login_view.h"
#include "tests/app/online/scripted_servers.h"
#include "tests/support/opened_links.h"

namespace PZ {
namespace {

using namespace Plovik;
using testing::ElementsAre;
using testing::IsEmpty;

// Seconds to wait before a click or a picture, so that the splash is no longer in the way.
constexpr double kPastTheSplash = 2.5;

// Null while there is no login scene or its button is hidden. It serves both as a condition to
// step on and as the thing to click.
Button* ConnectButton() {
  const auto* const view = FindObject<PZUILoginScene>();
  return view && view->connectButton->isVisible() ? view->connectButton : nullptr;
}

TEST(Login, RegistersOnTheFirstRunAndKeepsTheTablesForTheSecond) {
  OnlineGame game;
  // StartUp() makes the preferences usable before the login runs, so that something can be planted
  // for the login to find.
  game.StartUp();
  // Left over as if from an earlier player. The login must have dropped it by the time the terms
  // are shown.
  PZPrefStore::SetObject(PZAdsPref{.ingamePlayNextCounter = 5});
  game.StepUntilScene(EPZSceneType::Login);
  game.Wait(0.45);
  game.SavePicture("Splash");
  game.StepUntilPopup(EPZPopupType::TermsAgreement);
  EXPECT_FALSE(PZPrefStore::HasKey<PZAdsPref>());
  game.ContinueToLobby();

  // Copies, since they are compared after a restart has replaced the controls.
  const std::int64_t playerId = PZManager::account().playerId;
  const std::string nickname = PZManager::account().nickname;
  const std::string hash = PZManager::serverConfig().configHash();
  EXPECT_NE(nickname, "");
  EXPECT_NE(hash, "");
  EXPECT_EQ(game.RequestCount("EnterGame"), 1) << "The new account registers before it enters.";
  // Counts any hash, an empty one included. The later count with this run's hash appended is also
  // 1, so the first request did not carry it.
  EXPECT_EQ(game.log.Count("EnterGameReq.ConfigHash="), 1);

  // Tables that arrived would be stored again.
  game.StartUp();
  // Deleted after StartUp(), which has read the tables by then, as the hash sent below shows. The
  // game has to manage with what it holds in memory.
  PZPrefStore::DeleteObject<ConfigDto>();
  game.ContinueToLobby();
  EXPECT_EQ(game.log.Count("EnterGameReq.ConfigHash=" + hash), 1);
  EXPECT_FALSE(PZPrefStore::HasKey<ConfigDto>());
  EXPECT_EQ(PZManager::account().playerId, playerId);
  EXPECT_EQ(PZManager::account().nickname, nickname);
  // The currency is known although no tables came, so those of the first run are in use.
  EXPECT_NE(PZManager::currency().GetPlayerCurrency("COIN"), nullptr);
  EXPECT_EQ(game.RequestCount("RegisterPlayer"), 1);
}

// Stored by an earlier run, for plays that the back end does not know: its refusals end them.
TEST(Login, WhatWasLeftUnansweredIsSentAtTheNextStartAndForgottenOnceAnswered) {
  OnlineGame game;
  game.EnterLobby();
  // Taken before the unanswered claim is planted, to show that a refused claim pays nothing.
  const int coins = PZManager::currency().GetPlayerCurrency("COIN")->amount();
  game.StartUp();
  // Planted between StartUp() and the login, where the game looks for what was left unanswered.
  PZPrefStore::SetObject(PZUnansweredClaimPref{.playRecordId = 9999, .rouletteId = 1});
  PZPrefStore::SetObject(PZUnansweredAdHintPref{.playRecordId = 9999});
  game.ContinueToLobby();
  EXPECT_EQ(game.RequestCount("ClaimMainPlayRouletteReward"), 1);
  EXPECT_EQ(game.RequestCount("GetMainPlayPuzzleHint"), 1);
  // A refusal is an answer too, so both entries go; otherwise they would be sent at each start.
  EXPECT_FALSE(PZPrefStore::HasKey<PZUnansweredClaimPref>());
  EXPECT_FALSE(PZPrefStore::HasKey<PZUnansweredAdHintPref>());
  EXPECT_EQ(PZManager::currency().GetPlayerCurrency("COIN")->amount(), coins);

  game.EnterLobby();
  EXPECT_EQ(game.RequestCount("ClaimMainPlayRouletteReward"), 1) << "Nothing is left to send.";
}

TEST(Login, TheTermsNeedEveryBoxAndOpenTheirLinks) {
  OnlineGame game;
  OpenedLinks links;
  game.Start();
  // The cast to a reference throws if the popup is of another class, which ends the test here.
  auto& popup =
      dynamic_cast<PZUITermsAgreementPopup&>(*game.StepUntilPopup(EPZPopupType::TermsAgreement));
  game.Wait(kPastTheSplash);

  // With one box of two ticked, neither the button nor the Escape key may close the popup.
  game.Click(popup.checkToggles[0]);
  game.Click(popup.agreeButton);
  game.PressKey(Qt::Key_Escape);
  // An assertion, because the reference to the popup is used below and must not outlive it.
  ASSERT_NE(game.FindPopup(EPZPopupType::TermsAgreement), nullptr);
  game.Click(popup.checkToggles[1]);
  EXPECT_TRUE(popup.agreeButton->interactable());
  // Unticking has to disable the button again, so its state follows the boxes and is not set once
  // for good.
  game.Click(popup.checkToggles[1]);
  EXPECT_FALSE(popup.agreeButton->interactable());
  // None of the clicks so far may have opened a link.
  EXPECT_THAT(links.urls, IsEmpty());
  game.Wait(0.3);
  game.SavePicture("TermsAgreement");

  const Label& content = *popup.contentTmpText;
  // Finds a place to click inside a link by trying points 20 pixels apart. The point 10 pixels up
  // and to the left must be on the same link, and the midpoint of the two is returned, which keeps
  // the click off the link's edge.
  const auto pointOf = [&](const std::string& link) {
    for (int y = 20; y < content.height(); y += 20) {
      for (int x = 0; x < content.width(); x += 20) {
        if (content.LinkAt(QPointF(x, y)) == link &&
            content.LinkAt(QPointF(x - 10, y - 10)) == link) {
          // The label's centre less half its size is its top left corner, to which the point
          // inside the label is added. For a label of 200 by 100 centred on (400, 300), a hit at
          // (40, 60) gives (300, 250) + (35, 55) = (335, 305).
          return game.CenterOf(&content) - content.boundingRect().center() + QPointF(x - 5, y - 5);
        }
      }
    }
    // Not found: the click goes to the origin, no link opens, and the check of the opened links
    // fails.
    return QPointF();
  };
  const Deployment::Links& addresses = game.options.deployment.links;
  game.Click(pointOf(addresses.terms));
  const QPointF privacy = pointOf(addresses.privacy);
  // The second link is opened by touch, the first by a click, so both kinds of input are covered.
  game.TouchDown(privacy);
  game.TouchUp(privacy);
  EXPECT_THAT(links.urls, ElementsAre(addresses.terms, addresses.privacy));
}

TEST(Login, MaintenanceComesBeforeAnUpdateAndCannotBeDismissed) {
  OnlineGame game;
  game.OverrideCdnFile(
      "config.json",
      R"({"isUnderMaintenance": true, "maintenanceAnnouncement": "Back at <br> noon"})");
  // The version is too old as well, so both popups have a reason to open and the order between
  // them is put to the test.
  game.OverrideCdnFile("globalConfig.json", R"({"minimumVersion": "99.0"})");
  game.Start();
  game.StepUntilPopup(EPZPopupType::MaintenanceAnnouncement);
  // Lets the sign-in be answered before the popups are counted, as its answer could otherwise
  // bring up another one later.
  game.StepUntil([&] { return game.RequestCount("SignInWithQorvAuthentication") == 1; });
  game.StepUntilAnswered();
  game.PressKey(Qt::Key_Escape);
  game.Wait(kPastTheSplash);

  EXPECT_TRUE(game.Shows("Back at <br> noon"));
  // Neither the update nor the terms may have opened beside the announcement, and Escape may not
  // have closed it.
  EXPECT_EQ(FindObjects<PZUIPopup>().size(), 1U);
  game.SavePicture("MaintenanceAnnouncement");
}

TEST(Login, AnOldVersionIsSentToItsPlatformsStore) {
  OnlineGame game;
  OpenedLinks links;
  game.OverrideCdnFile("globalConfig.json", R"({"minimumVersion": "99.0"})");
  for (const Platform platform : {Platform::Android, Platform::IPhone, Platform::Desktop}) {
    // Set before Start(), so that each turn logs in as a game on that platform.
    game.options.deployment.platform = platform;
    game.Start();
    auto& popup =
        dynamic_cast<PZUIVersionUpdatePopup&>(*game.StepUntilPopup(EPZPopupType::VersionUpdate));
    // The popup must also outlast the answer to the sign-in, which may come after it.
    game.StepUntil([] { return PZManager::account().loginResult != RESULT_TYPES_NO_RESULT; });
    game.Wait(kPastTheSplash);
    // Opening the store must leave the popup open, as the player still has the old version.
    game.Click(popup.externalLinkButton);
    game.PressKey(Qt::Key_Escape);
    EXPECT_NE(game.FindPopup(EPZPopupType::VersionUpdate), nullptr);
  }
  game.Wait(0.2);
  game.SavePicture("VersionUpdate");

  const Deployment::Links& addresses = game.options.deployment.links;
  // One link for each turn, in the order of the loop. The desktop is sent to the chat group, not
  // to a store.
  EXPECT_THAT(links.urls,
              ElementsAre(addresses.androidStore, addresses.iphoneStore, addresses.chatGroup));
}

TEST(Login, ReviewSwitchesAdvertisingOffAndShowsInTheVersion) {
  OnlineGame game;
  game.OverrideCdnFile("config.json", R"({"isReviewState": true})");
  // The version shows the review in PRODUCT alone, while DEV keeps its own label. Advertising is
  // off in both.
  for (const auto& [environment, label] : {std::pair("PRODUCT", "/REVIEW"), {"DEV", "/DEV"}}) {
    game.options.deployment.environment = environment;
    game.Start();
    game.StepUntilPopup(EPZPopupType::TermsAgreement);
    EXPECT_TRUE(game.Shows(Device::ApplicationVersion() + label));
    EXPECT_FALSE(PZManager::cdnConfig().AdsSettingsData.GetAdClass()->adValues.at(0).isOn);
  }
}

TEST(Login, WaitsForAHostThatIsDownAndThenSilent) {
  OnlineGame game;
  game.StopBackend();
  game.Start();
  // Three failures show that the game keeps trying and does not give up after the first.
  game.StepUntil([&] { return game.log.Count("TryCurlCDNConfig local failed reason : ") >= 3; });
  EXPECT_NE(FindObject<InputBlocker>(), nullptr) << "The busy indicator is off.";

  // Planted before the back end is up, so that the first fetch it receives gets no answer.
  game.FailNext("config.json", 1, {.kind = OnlineGame::Fault::Kind::kStall});
  game.StartBackend();
  game.ContinueToLobby();
  // The silent fetch and at least one more: the game must have given up on the first to get here.
  EXPECT_GE(game.RequestCount("config.json"), 2);
}

// Whatever the host's fault, the files are fetched again at each poll and no faster, and after ten
// seconds the player is told. The popup gives way to the files when they come.
TEST(Login, AHostThatFailsForGoodIsToldAfterTenSeconds) {
  // Each function spoils one thing between the making of the game and its start. The lambdas
  // capture nothing, which lets them convert to plain function pointers.
  const std::pair<const char*, void (*)(OnlineGame&)> cases[] = {
      {"a trusted certificate that is missing",
       [](OnlineGame& game) {
         game.options.deployment.caFile = game.options.dataDir / "none.pem";
       }},
      {"a trusted certificate that is broken",
       [](OnlineGame& game) {
         game.options.deployment.caFile = game.options.dataDir / "broken.pem";
         std::ofstream(game.options.deployment.caFile) << "-----BEGIN CERTIFICATE-----\nAAAA\n";
       }},
      {"plain HTTP",
       [](OnlineGame& game) { game.options.deployment.cdnHost.insert(0, "http://"); }},
      {"no such file", [](OnlineGame& game) { game.options.deployment.cdnHost += "/gone"; }},
      {"a file that is too long",
       [](OnlineGame& game) {
         // The text alone has 2^19 = 524288 characters. The file is well formed, so its length is
         // what is wrong with it.
         game.OverrideCdnFile("config.json", fmt::format(R"({{"commonAnnouncement": "{}"}})",
                                                         std::string(std::size_t{1} << 19, 'a')));
       }},
      {"port 0", [](OnlineGame& game) { game.options.deployment.cdnHost = "127.0.0.1:0"; }},
      {"a host of 70 kB",
       [](OnlineGame& game) { game.options.deployment.cdnHost = std::string(70'000, 'a'); }},
  };
  for (const auto& [name, spoil] : cases) {
    SCOPED_TRACE(name);
    OnlineGame game;
    game.drawInterval = 10;
    spoil(game);
    game.Start();
    const auto start = Time::UtcNow();
    const PZUIPopup* const popup = game.StepUntilPopup(EPZPopupType::NetworkRetry);
    const double waited = GameDriver::SecondsSince(start);
    // The lower bound shows that the player is not troubled early, the upper one that no single
    // fault delays the popup by its own timeout.
    EXPECT_THAT(waited, testing::AllOf(testing::Gt(10), testing::Lt(11.5)));
    // At most one fetch each half second, plus the one at the start. After 10.2 seconds that is
    // 10.2 / 0.5 + 1 = 21.4, so 21 fetches pass and 22 fail, even where a fault shows at once.
    EXPECT_LE(game.RequestCount("config.json"), waited / 0.5 + 1);

    // Closed, which the busy indicator must not stand in the way of, it comes again ten seconds
    // later.
    game.Click(popup->closeButtons[0]);
    // Still closed after 9.5 seconds, so the ten seconds count anew from the closing.
    game.Wait(9.5);
    EXPECT_EQ(game.FindPopup(EPZPopupType::NetworkRetry), nullptr);
    game.StepUntilPopup(EPZPopupType::NetworkRetry);
  }

  // A last game, whose host comes back while the popup is open. The login goes on to the terms
  // without a click.
  OnlineGame game;
  game.StopBackend();
  game.Start();
  game.StepUntilPopup(EPZPopupType::NetworkRetry);
  game.StartBackend();
  game.StepUntilPopup(EPZPopupType::TermsAgreement);
  EXPECT_EQ(game.FindPopup(EPZPopupType::NetworkRetry), nullptr);
}

TEST(Login, ABannedPlayerCannotGetRidOfTheNotice) {
  OnlineGame game;
  OpenedLinks links;
  ScriptedServers servers(game);
  // The sign-in itself succeeds as a call; the ban is the result inside its reply.
  servers.onSignIn = Answers(RESULT_TYPES_BANNED);
  game.Start();
  game.StepUntilPopup(EPZPopupType::BlockedUser);
  game.PressKey(Qt::Key_Escape);
  game.Wait(kPastTheSplash);
  game.SavePicture("BlockedUser");

  game.Click(FindObject<PZUIBlockedUserPopup>()->contactButton);
  EXPECT_THAT(links.urls, ElementsAre(game.options.deployment.links.supportMail));
  // Still a single notice: Escape and the contact button have neither closed it nor opened a
  // second.
  EXPECT_EQ(FindObjects<PZUIBlockedUserPopup>().size(), 1U);
  // Nothing follows the banned sign-in, no entry and no second try. It carries no token, as the
  // game had none yet.
  EXPECT_THAT(servers.Calls(), ElementsAre("SignInWithQorvAuthentication Bearer"));
}

// What no second try can mend ends the wait under the busy indicator, with a retry popup that
// starts over from the login scene.
TEST(Login, AnAnswerThatNoSecondTryCanMendOffersToStartOver) {
  using Fault = OnlineGame::Fault;
  // Each function is called twice, with true to spoil the game and with false to undo it, so that
  // starting over can succeed.
  const std::pair<const char*, void (*)(OnlineGame&, bool)> cases[] = {
      {"a sign-in with no verdict",
       [](OnlineGame& game, bool spoils) {
         game.AlterReplies([spoils](const std::string& request, std::string& body) {
           // An empty message, which reads as no verdict, then an OK status.
           constexpr std::string_view kEmptyReply("\0\0\0\0\0\x80\0\0\0\x10grpc-status: 0\r\n", 26);
           // The length is given because the literal holds zero bytes, at the first of which a
           // string_view without a length would end. It counts 5 + 5 bytes of frame headers and 16
           // of status text.
           if (spoils && request == "SignInWithQorvAuthentication") body = kEmptyReply;
         });
       }},
      {"refused tokens",
       [](OnlineGame& game, bool spoils) {
         // A thousand failures outlast whatever tries the game makes; zero takes back those that
         // are left.
         game.FailNext("EnterGame", spoils ? 1000 : 0,
                       {Fault::Kind::kFail, Rpc::StatusCode::Unauthenticated});
       }},
      {"an unusable address",
       [](OnlineGame& game, bool spoils) {
         // This text does not form a usable address, whereas the next case has one that can be
         // parsed but not reached.
         game.OverrideCdnFile("config.json", fmt::format(R"({{"gameServerAddress": "{}"}})",
                                                         spoils ? "https://localhost:;1"
                                                                : game.backend().address()));
       }},
      {"an address that no server can have",
       [](OnlineGame& game, bool spoils) {
         game.OverrideCdnFile(
             "config.json", fmt::format(R"({{"gameServerAddress": "{}"}})",
                                        spoils ? "https://127.0.0.1:0" : game.backend().address()));
       }},
  };
  for (const auto& [name, spoil] : cases) {
    SCOPED_TRACE(name);
    OnlineGame game;
    game.log.Allow("EnterGameRep");
    // Goes to the lobby once before the fault, so that the spoiled start is that of a player who
    // has already agreed to the terms.
    game.EnterLobby();
    spoil(game, true);
    game.Start();
    const PZUIPopup* const popup = game.StepUntilPopup(EPZPopupType::NetworkRetry);
    // A request still waiting here would go on being sent behind a popup that offers to start
    // over.
    EXPECT_FALSE(PZManager::network().HasAnyWaitingRequest());
    spoil(game, false);
    game.Click(popup->closeButtons[0]);
    game.ContinueToLobby();
  }
}

// A verdict other than success leads on, also when it answers the agreement to the terms, whose
// popup has closed by then. The retry popup says what failed, and starts over.
TEST(Login, ASignInThatIsRefusedSaysSoAndOffersToStartOver) {
  // The game tells two things apart: a sign-in that was refused and one that ended without a
  // verdict.
  constexpr std::string_view kRefused = "SignInRefusedPopupContent";
  constexpr std::string_view kFailed = "SignInFailedPopupContent";
  const struct {
    const char* name;
    std::vector<ResultTypes> verdicts;  // Of the sign-ins in turn; then they succeed.
    EPZPopupType popup;
    std::string_view textKey;
  } cases[] = {
      {"denied", {RESULT_TYPES_DENIED}, EPZPopupType::NetworkRetry, kRefused},
      {"expired", {RESULT_TYPES_EXPIRED}, EPZPopupType::NetworkRetry, kRefused},
      {"unauthorized", {RESULT_TYPES_UNAUTHORIZED}, EPZPopupType::NetworkRetry, kRefused},
      {"no verdict", {RESULT_TYPES_NO_RESULT}, EPZPopupType::NetworkRetry, kFailed},
      {"denied after the terms",
       {RESULT_TYPES_REQUIRES_TERMS_AGREEMENT, RESULT_TYPES_DENIED},
       EPZPopupType::NetworkRetry,
       kRefused},
      {"the terms again",
       {RESULT_TYPES_REQUIRES_TERMS_AGREEMENT, RESULT_TYPES_REQUIRES_TERMS_AGREEMENT},
       EPZPopupType::TermsAgreement,
       ""},
      {"banned after the terms",
       {RESULT_TYPES_REQUIRES_TERMS_AGREEMENT, RESULT_TYPES_BANNED},
       EPZPopupType::BlockedUser,
       ""},
  };
  for (const auto& [name, verdicts, popupType, textKey] : cases) {
    SCOPED_TRACE(name);
    OnlineGame game;
    ScriptedServers servers(game);
    // Atomic, as the script counts it while answering and the test reads it while stepping the
    // game.
    std::atomic<std::size_t> signIns = 0;
    // Names the structured binding in a capture of its own, so the script refers to the case's
    // list, which lives through the whole turn.
    servers.onSignIn = [&verdicts = verdicts, &signIns](auto& reply) {
      // The first sign-in is turn 0 and takes the first verdict. Past the end of the list the
      // reply is left as it was.
      if (const std::size_t turn = signIns++; turn < verdicts.size()) {
        reply.set_result(verdicts[turn]);
      }
    };
    game.Start();
    // Agreeing sends the second sign-in, which takes the second verdict.
    if (verdicts.front() == RESULT_TYPES_REQUIRES_TERMS_AGREEMENT) game.AgreeToTerms();
    // Without this wait, "the terms again" could find the terms popup of the first sign-in and
    // pass before the second was answered.
    game.StepUntil([&] { return signIns == verdicts.size(); }, "the sign-ins");
    PZUIPopup* const popup = game.StepUntilPopup(popupType);
    // The terms and the ban do not start over, so their cases end with the popup.
    if (popupType != EPZPopupType::NetworkRetry) continue;

    EXPECT_TRUE(game.Shows(PZManager::l10n().Localize(textKey)));
    // The general text about the connection would mislead the player here.
    EXPECT_FALSE(game.Shows(PZManager::l10n().Localize("NetworkRetryPopupContent")));
    // A string_view compares the characters; two plain pointers would be compared by address.
    if (name == std::string_view("denied")) {
      game.Wait(kPastTheSplash);
      game.SavePicture("SignInRefused");
    }
    game.Click(popup->closeButtons[0]);
    game.ContinueToLobby();
  }
}

// One way for the entry to fail: what the servers answer, and the text that the log must then
// hold. A null error means that no log text is checked, and an empty script leaves the reply
// alone.
struct FailedEntry {
  const char* name;
  ScriptedServers::Script<EnterGameRep> onEnterGame;
  ScriptedServers::Script<RegisterPlayerRep> onRegister;
  const char* error = nullptr;
};

// Two skins share the id 1, so the tables cannot be taken over. Their hash is set as well, to show
// that the game does not keep the hash of tables it has rejected.
void SendTablesWithTwoRowsUnderOneKey(EnterGameRep& reply) {
  reply.mutable_config()->mutable_metadata()->set_hash("broken");
  reply.mutable_config()->add_skin_template_list()->set_id(1);
  reply.mutable_config()->add_skin_template_list()->set_id(1);
}

class FailedEntryTest : public testing::TestWithParam<FailedEntry> {};

TEST_P(FailedEntryTest, EndsWithTheConnectButton) {
  OnlineGame game;
  ScriptedServers servers(game);
  servers.onEnterGame = GetParam().onEnterGame;
  servers.onRegister = GetParam().onRegister;
  if (GetParam().error) game.log.Allow(GetParam().error);
  game.Start();
  game.StepUntil(ConnectButton, "the connect button");
  // With a hash kept, the next entry would claim to have tables that the game does not hold.
  EXPECT_EQ(PZManager::serverConfig().configHash(), "");
  if (GetParam().error) {
    // Logged once, so the failed call was not repeated behind the player's back.
    EXPECT_EQ(game.log.Count(GetParam().error), 1);
  }

  // Some of the failures open a popup over the button, and it has to go before the click.
  if (game.FindPopup(EPZPopupType::Simple)) game.PressKey(Qt::Key_Escape);
  game.Wait(kPastTheSplash);
  if (GetParam().name == std::string_view("Refused")) game.SavePicture("Login");
  // The registration's script stays. The cases that have one get to it through a missing player,
  // which the entry no longer reports.
  servers.onEnterGame = {};
  game.Click(ConnectButton());
  game.ContinueToLobby();
  EXPECT_EQ(PZManager::account().nickname, "Snowdrop");
}

// The last argument names the tests after their cases. GoogleTest wants such names unique and made
// of letters and digits.
INSTANTIATE_TEST_SUITE_P(
    Login, FailedEntryTest,
    testing::Values(
        FailedEntry{"Refused", Answers(RESULT_TYPES_DENIED)},
        FailedEntry{"RegistrationRefused", Answers(RESULT_TYPES_PLAYER_NOT_FOUND),
                    Answers(RESULT_TYPES_DENIED)},
        FailedEntry{"RegistrationFailed", Answers(RESULT_TYPES_PLAYER_NOT_FOUND), kFails,
                    "RegisterPlayerRep"},
        FailedEntry{"NoPlayer", [](auto& reply) { reply.clear_player(); }, {}, "EnterGameRep"},
        FailedEntry{"BrokenTables", SendTablesWithTwoRowsUnderOneKey, {}, "EnterGameRep"}),
    [](const auto& test) { return test.param.name; });

}  // namespace
}  // namespace PZ
