/*
 * Checks how the game's calls to its servers cope with expired and refused tokens, busy or silent
 * servers, long pauses and scenes that go away. Most tests use the Network fixture, which enters
 * the lobby first. A test gives ScriptedServers a script for the call at hand, sends calls through
 * PZNetworkControl's services and steps the game until they are answered. ScriptedServers records
 * each call as its name and the token it carried, so the recorded list shows what was sent, with
 * which token and how often. Gate holds replies back where the order of events matters.
 */
#include <atomic>
#include <future>

#include <gmock/gmock.h>

#include "app/core/content/localization_control.h"
#include "app/core/content/table_control.h"
#include "app/core/manager.h"
#include "app/core/scene_control.h"
#include "app/core/ui_popup.h"
#include "app/game/tiklo_control.h"
#include "app/online/account_control.h"
#include "app/online/cdn_config_control.h"
#include "app/online/network_control.h"
#include "app/online/services/player_management_service.h"
#include "app/online/services/stage_play_service.h"
#include "platform/engine/motion/clock.h"
#include "platform/engine/window/game_window.h"
#include "platform/engine/window/input.h"
#include "play/ui/widgets/toolkit/throbber.h"
#include "protocol/rpc/wire/frame.h"
#include "tests/app/online/scripted_servers.h"

namespace PZ {
namespace {

using namespace Plovik;
using namespace std::chrono_literals;
using testing::DoubleNear;
using testing::ElementsAre;
using testing::Pointwise;

PZPlayerManagementService& Players() { return *PZManager::network().playerManagementService(); }

// The blocker exists while a request keeps the player from acting.
bool IsBusy() { return FindObject<InputBlocker>() != nullptr; }

// Told apart from IsBusy(), because a request may go on behind a popup while the throbber is off.
bool IsSpinning() {
  const auto* const throbber = FindObject<PZUIThrobber>();
  return throbber && throbber->animator->GetBool("isOn");
}

// Holds the replies that pass through it until it is opened.
class Gate {
 public:
  // A script that still waits would keep its server from ending, so a gate that goes away lets it
  // through, also when a test stops early.
  ~Gate() { Open(); }

  // Takes a copy of the shared future, so a script can outlive the gate that made it.
  auto Script() const {
    return [opened = opened_](auto& /*reply*/) { opened.wait(); };
  }
  // Replacing the promise destroys the old one, which was never fulfilled. That makes its shared
  // state ready with an error, and wait() returns without throwing it. Unlike set_value(), this
  // can be done twice, so the destructor may follow a call by hand. A gate does not shut again, as
  // opened_ still belongs to the first promise.
  void Open() { promise_ = {}; }

 private:
  // Declared before opened_, whose initializer takes the future from it.
  std::promise<void> promise_;
  std::shared_future<void> opened_ = promise_.get_future();
};

// In the lobby, with the first tokens.
class Network : public testing::Test {
 protected:
  // Notes how many calls the login made, so that Calls() leaves them out and a test sees its own.
  void SetUp() override {
    game.EnterLobby();
    callsOfTheLogin_ = std::ssize(servers.Calls());
  }

  std::vector<std::string> Calls() const {
    // One copy for both iterators; two calls to servers.Calls() would give iterators into
    // different vectors.
    const std::vector<std::string> all = servers.Calls();
    return {all.begin() + callsOfTheLogin_, all.end()};
  }

  // RegisterPlayer() serves in these tests as a call like any other; its reply is of no interest
  // here.
  void CallAndWait() {
    Players().RegisterPlayer({});
    game.StepUntilAnswered();
  }

  OnlineGame game;
  // Declared after the game it is attached to, and so destroyed before it.
  ScriptedServers servers{game};

 private:
  std::ptrdiff_t callsOfTheLogin_ = 0;
};

TEST_F(Network, CallsThatFindTheTokenExpiredRefreshItOnce) {
  Gate refresh;
  servers.onRefresh = refresh.Script();
  // The first access token has run out by then, which the game can tell from its clock before it
  // sends anything.
  game.SkipAhead(1h);
  int replies = 0;
  // One of the four calls starts the refresh and waits for it. The other three go out with the old
  // token, which the servers still accept.
  for (int i = 0; i < 4; ++i) Players().RegisterPlayer([&](const auto&) { ++replies; });

  // The others do not wait for the one that refreshes.
  game.StepUntil([&] { return replies == 3 && Calls().size() == 4; });
  // In any order, since the calls are under way at the same time.
  EXPECT_THAT(Calls(), testing::UnorderedElementsAre("RefreshAccessToken Bearer access-secret-1",
                                                     "RegisterPlayer Bearer access-secret-1",
                                                     "RegisterPlayer Bearer access-secret-1",
                                                     "RegisterPlayer Bearer access-secret-1"));
  refresh.Open();
  game.StepUntilAnswered();
  CallAndWait();
  // Once for the call that waited for the refresh and once for the one sent after it.
  EXPECT_THAT(Calls(), testing::Contains("RegisterPlayer Bearer access-secret-2").Times(2));
  EXPECT_EQ(game.log.Count("Token updating... now: "), 1);
}

TEST_F(Network, ARefreshThatFailsKeepsTheOldTokensAndIsTriedAgain) {
  game.log.Allow("Token update failed!");
  game.SkipAhead(1h);
  // Two ways to fail follow each other: first the call breaks, then it succeeds with a result that
  // is a refusal.
  servers.onRefresh = kFails;
  CallAndWait();
  EXPECT_TRUE(game.log.Contains("Failed to refresh token. (StatusCode: Internal, Message: "));
  servers.onRefresh = Answers(RESULT_TYPES_EXPIRED);
  CallAndWait();
  EXPECT_TRUE(game.log.Contains("s, result: Expired"));

  // Each call went out with the old token after its refresh had failed, instead of failing with
  // it.
  EXPECT_THAT(Calls(), testing::Contains("RegisterPlayer Bearer access-secret-1").Times(2));
  EXPECT_EQ(game.engine().sceneName(), "Lobby");
}

// It would fail every call before it leaves, for good; without it the back end can refuse them.
TEST_F(Network, AnAccessTokenThatNoHeaderMayHoldIsNotSent) {
  game.log.Allow("no header may hold");
  servers.onRefresh = [](auto& reply) {
    // In a header the line break would end the value, and the rest would read as a header of its
    // own.
    reply.mutable_tokens()->set_access_token("access-secret-2\r\nx: y");
  };
  game.SkipAhead(1h);
  CallAndWait();
  // The call goes out with no token, with or without the space after "Bearer".
  EXPECT_THAT(Calls(), ElementsAre("RefreshAccessToken Bearer access-secret-1",
                                   testing::MatchesRegex("RegisterPlayer Bearer ?")));
}

// The back end may refuse a token before its time: it was revoked, or the device's clock is late.
// The game gets new tokens, by a refresh or else by a sign-in anew, and enters.
TEST(NetworkRefusal, ARefusedTokenIsRenewedAndTheCallSentAgain) {
  // In the second case the refused refresh has already used up the second set of tokens, so the
  // sign-in hands out access-secret-3.
  const struct {
    const char* name;
    ResultTypes refresh;
    std::vector<std::string> calls;
  } cases[] = {
      {"by a refresh",
       RESULT_TYPES_SUCCEEDED,
       {"SignInWithQorvAuthentication Bearer", "EnterGame Bearer access-secret-1",
        "RefreshAccessToken Bearer access-secret-1", "EnterGame Bearer access-secret-2"}},
      {"by a sign-in anew",
       RESULT_TYPES_UNAUTHORIZED,
       {"SignInWithQorvAuthentication Bearer", "EnterGame Bearer access-secret-1",
        "RefreshAccessToken Bearer access-secret-1",
        "SignInWithQorvAuthentication Bearer access-secret-1", "EnterGame Bearer access-secret-3"}},
  };
  for (const auto& [name, refresh, calls] : cases) {
    // A refusal may come in the response's headers or in a frame after the body, and both must
    // lead to the same renewal.
    for (const bool inATrailerFrame : {false, true}) {
      SCOPED_TRACE(
          fmt::format("{}, {}", name, inATrailerFrame ? "in a trailer frame" : "in headers"));
      OnlineGame game;
      game.log.Allow("result: Unauthorized");
      ScriptedServers servers(game);
      servers.answersInATrailerFrame = inATrailerFrame;
      // Refuses the token that the first sign-in hands out, so the very first entry fails although
      // the game takes its token for valid.
      servers.Refuse("access-secret-1");
      servers.onRefresh = Answers(refresh);
      game.Start();
      game.ContinueToLobby();
      EXPECT_THAT(servers.Calls(), testing::ElementsAreArray(calls));
      EXPECT_EQ(PZManager::account().nickname, "Snowdrop");
    }
  }
}

// The channel tries a busy server again however it sends its status.
TEST_F(Network, ABusyServerIsTriedAgainWhicheverWayItSaysSo) {
  for (const bool inATrailerFrame : {false, true}) {
    SCOPED_TRACE(inATrailerFrame ? "in a trailer frame" : "in headers");
    servers.answersInATrailerFrame = inATrailerFrame;
    std::atomic<bool> isBusy = true;
    servers.onRegister = [&](auto&) {
      // exchange() returns the old value and clears it in one step, so one call is refused and its
      // repetition goes through.
      if (isBusy.exchange(false)) throw Rpc::RpcException(Rpc::StatusCode::Unavailable, "Busy.");
    };
    int replies = 0;
    Players().RegisterPlayer([&](const auto&) { ++replies; });
    game.StepUntilAnswered();
    EXPECT_EQ(replies, 1);
    // The failure in between must not reach the player.
    EXPECT_FALSE(game.Shows("RegisterPlayerRep"));
  }
  EXPECT_THAT(Calls(), testing::Each("RegisterPlayer Bearer access-secret-1"));
  // Two turns, each with a refused call and its repetition, with the token unchanged.
  EXPECT_THAT(Calls(), testing::SizeIs(4));
}

// A server's text cannot forge a line of the log.
TEST_F(Network, AStatusMessageReachesTheLogOnOneLine) {
  game.log.Allow("RegisterPlayerRep");
  servers.onRegister = [](auto&) {
    throw Rpc::RpcException(Rpc::StatusCode::Internal,
                            "Busy\r\n12:00:00.000 info [Forged] the player was banned");
  };
  CallAndWait();
  // The break arrives in the log as the visible characters \r\n, so the text stays in a single
  // entry.
  EXPECT_EQ(game.log.Count("Internal: Busy\\r\\n12:00:00.000 info [Forged] the player was banned"),
            1);
  // A real line break before the forged time would have started a line of its own.
  EXPECT_THAT(game.log.Text(), testing::Not(testing::HasSubstr("\n12:00:00.000")));
}

// The keeper renews no call of its own: a refused refresh is not sent again with the same tokens.
TEST_F(Network, ARefusedRefreshIsSentOnce) {
  servers.Refuse("access-secret-1");
  // The refresh is refused with the same status that makes other calls renew their tokens.
  // Renewing for it as well would ask for a refresh within a refresh.
  servers.onRefresh = [](auto&) {
    throw Rpc::RpcException(Rpc::StatusCode::Unauthenticated, "Refused.");
  };
  CallAndWait();
  EXPECT_THAT(Calls(), ElementsAre("RegisterPlayer Bearer access-secret-1",
                                   "RefreshAccessToken Bearer access-secret-1",
                                   "SignInWithQorvAuthentication Bearer access-secret-1",
                                   // The refused refresh made tokens of its own.
                                   "RegisterPlayer Bearer access-secret-3"));
}

TEST(NetworkRefusal, TheAuthServerRenewsRefusedTokensToo) {
  OnlineGame game;
  game.EnterLobby();
  // Runs against the real back end: with its access tokens gone from the database, it refuses the
  // one that the game holds.
  game.EditDatabase("DELETE FROM tokens WHERE kind = 'access'");
  PZManager::account().DeleteAccount();
  game.StepUntilScene(EPZSceneType::Login);
  // The refused call and its repetition with the renewed token.
  EXPECT_EQ(game.RequestCount("DeleteAccount"), 2);
}

TEST_F(Network, CallsRefusedTogetherShareOneRenewal) {
  Gate refresh;
  servers.onRefresh = refresh.Script();
  servers.Refuse("access-secret-1");
  int replies = 0;
  for (int i = 0; i < 3; ++i) Players().RegisterPlayer([&](const auto&) { ++replies; });

  // Three refused calls and one refresh, which the gate keeps open so that the three find it under
  // way. A renewal for each would record more refreshes.
  game.StepUntil([&] { return Calls().size() == 4; });
  refresh.Open();
  game.StepUntilAnswered();
  EXPECT_EQ(replies, 3);
  EXPECT_THAT(Calls(), testing::UnorderedElementsAre("RegisterPlayer Bearer access-secret-1",
                                                     "RegisterPlayer Bearer access-secret-1",
                                                     "RegisterPlayer Bearer access-secret-1",
                                                     "RefreshAccessToken Bearer access-secret-1",
                                                     "RegisterPlayer Bearer access-secret-2",
                                                     "RegisterPlayer Bearer access-secret-2",
                                                     "RegisterPlayer Bearer access-secret-2"));
}

TEST_F(Network, ABanAtTheRefreshLeadsToTheNoticeAndEndsTheWaitingRequest) {
  game.log.Allow("result: Banned");
  game.log.Allow("EnterGameRep");
  // Three answers work together: the refresh reports the ban, the sign-in that follows confirms
  // it, and the entry fails, which would otherwise have it sent again and again.
  servers.onRefresh = Answers(RESULT_TYPES_BANNED);
  servers.onSignIn = Answers(RESULT_TYPES_BANNED);
  servers.onEnterGame = kFails;
  game.SkipAhead(1h);
  Players().EnterGame({});

  game.StepUntilPopup(EPZPopupType::BlockedUser);
  // Comes to an end only if the waiting entry has been given up.
  game.StepUntilAnswered();
  // A single entry, so it was not repeated after the ban.
  EXPECT_THAT(Calls(), ElementsAre("RefreshAccessToken Bearer access-secret-1",
                                   "EnterGame Bearer access-secret-1",
                                   "SignInWithQorvAuthentication Bearer access-secret-1"));
}

TEST_F(Network, AWaitingRequestIsSentAgainAfterGrowingPausesAndStaysBusy) {
  game.log.Allow("EnterGameRep");
  game.engine().window().hide();  // Or a thousand frames of the busy indicator would be drawn.
  // The first eight entries fail and the ninth succeeds.
  std::atomic<int> failuresLeft = 8;
  servers.onEnterGame = [&](auto& reply) {
    if (failuresLeft-- > 0) kFails(reply);
  };
  int replies = 0;
  Players().EnterGame([&](const auto&) { ++replies; });

  // The time with no call on the wire after each failure.
  std::vector<double> pauses(8);
  // Runs once a frame and adds the frame's time to the pause after the latest failure, unless a
  // call is running. It also stops when the busy indicator goes off, so that a request given up
  // fails the checks below instead of stepping on.
  game.StepUntil([&] {
    const int failures = game.log.Count("EnterGameRep");
    if (replies > 0 || !IsBusy()) return true;
    if (failures > 0 && !PZManager::network().HasAnyRunningCall()) {
      pauses.at(failures - 1) += GameDriver::kFrameSeconds;
    }
    return false;
  });
  // The first repetition follows at once, then the pause doubles from a quarter of a second up to
  // 4 and stays at 5. The tolerance takes in the counting by whole frames.
  EXPECT_THAT(pauses, Pointwise(DoubleNear(0.12), {0.0, 0.25, 0.5, 1.0, 2.0, 4.0, 5.0, 5.0}));
  EXPECT_EQ(replies, 1);
  EXPECT_FALSE(IsBusy());
}

int EntriesIn(const std::vector<std::string>& calls) {
  // The space keeps out other calls whose names merely begin with EnterGame.
  return static_cast<int>(std::ranges::count_if(
      calls, [](const std::string& call) { return call.starts_with("EnterGame "); }));
}

// A status that the channel does not retry, with the server's pushback.
auto PushesBack(std::chrono::milliseconds pushback, Rpc::StatusCode code) {
  // Captures by value, as the script runs after this function has returned.
  return [=](auto& /*reply*/) { throw Rpc::RpcException({code, "Not now."}, pushback); };
}

TEST_F(Network, AWaitingRequestWaitsForTheServersPushbackAndStopsWhenItForbidsAnother) {
  game.log.Allow("EnterGameRep");
  int replies = 0;
  for (const bool inATrailerFrame : {false, true}) {
    SCOPED_TRACE(inATrailerFrame ? "in a trailer frame" : "in headers");
    servers.answersInATrailerFrame = inATrailerFrame;
    // Counts from here, since the entries of the turn before are in the list as well.
    const int sent = EntriesIn(Calls());
    const int answered = replies;
    std::atomic<int> refusals = 1;
    servers.onEnterGame = [&](auto& reply) {
      // Only the first entry is pushed back, and its repetition is answered.
      if (refusals-- > 0) PushesBack(3s, Rpc::StatusCode::ResourceExhausted)(reply);
    };
    auto start = Time::UtcNow();
    Players().EnterGame([&](const auto&) { ++replies; });
    game.StepUntilWithAnswers([&] { return replies == answered + 1; });
    // Without the pushback the first repetition would go out with no pause, so the three seconds
    // come from the server.
    EXPECT_THAT(GameDriver::SecondsSince(start), testing::AllOf(testing::Ge(3), testing::Lt(3.5)));

    // Told not to send it again, the game tells the player at once and waits for them.
    servers.onEnterGame = PushesBack(-1ms, Rpc::StatusCode::Unavailable);
    start = Time::UtcNow();
    Players().EnterGame([&](const auto&) { ++replies; });
    game.StepUntilWithAnswers([&] { return game.FindPopup(EPZPopupType::NetworkRetry); });
    const PZUIPopup* const popup = game.FindPopup(EPZPopupType::NetworkRetry);
    // Waiting the usual ten seconds would be pointless, as nothing goes on in the meantime.
    EXPECT_LT(GameDriver::SecondsSince(start), 1);
    EXPECT_EQ(GameDriver::PopupTexts(EPZPopupType::NetworkRetry).second,
              PZManager::l10n().Localize("WaitingNoConnectionContent") + "\n" +
                  PZManager::l10n().Localize("WaitingHaltedContent"));
    game.Wait(5);
    // The entry that was pushed back, its repetition and the forbidden one: the five seconds have
    // added none.
    EXPECT_EQ(EntriesIn(Calls()) - sent, 3);
    // Nothing is being tried, so nothing may look as if it were.
    EXPECT_FALSE(IsSpinning());

    // The servers answer again before the player closes the popup, whose click sends the fourth
    // entry.
    servers.onEnterGame = {};
    game.Click(popup->closeButtons[0]);
    game.StepUntil([&] { return replies == answered + 2; });
    EXPECT_EQ(EntriesIn(Calls()) - sent, 4);
    EXPECT_EQ(game.FindPopup(EPZPopupType::NetworkRetry), nullptr);
  }
}

// A server that asks for a longer wait than a call may last is not sent the call again sooner.
TEST_F(Network, AWaitingRequestWaitsForAPushbackLongerThanItsDeadline) {
  game.log.Allow("EnterGameRep");
  const std::chrono::duration<double> deadline(PZManager::table().config().network.deadlineSeconds);
  // Half as long again as the deadline, so a wait cut short at the deadline would show in the time
  // measured.
  const auto pushback = std::chrono::duration_cast<std::chrono::milliseconds>(deadline * 1.5);
  constexpr std::string_view kSaid = "EnterGameRep: Unavailable: Not now.";
  int replies = 0;
  for (const bool inATrailerFrame : {false, true}) {
    SCOPED_TRACE(inATrailerFrame ? "in a trailer frame" : "in headers");
    servers.answersInATrailerFrame = inATrailerFrame;
    const int sent = EntriesIn(Calls());
    const int answered = replies;
    const int told = game.log.Count(kSaid);
    std::atomic<int> refusals = 1;
    servers.onEnterGame = [&](auto& reply) {
      // Unavailable is a status that the channel itself retries within a call. The pushback has to
      // hold there as well.
      if (refusals-- > 0) PushesBack(pushback, Rpc::StatusCode::Unavailable)(reply);
    };
    const auto start = Time::UtcNow();
    Players().EnterGame([&](const auto&) { ++replies; });
    game.StepUntilWithAnswers([&] { return replies == answered + 1; });
    const double waited = std::chrono::duration<double>(pushback).count();
    EXPECT_THAT(GameDriver::SecondsSince(start),
                testing::AllOf(testing::Ge(waited), testing::Lt(waited + 1)));
    // The refused entry and one more after the wait, none in between.
    EXPECT_EQ(EntriesIn(Calls()) - sent, 2);
    // What the server said is what the player is told, not that the call ran out of time.
    EXPECT_EQ(game.log.Count(kSaid) - told, 1);
    game.StepUntilAnswered();
  }
}

// The player is told what fails, and may try again at once; nothing more need be done.
TEST_F(Network, AWaitingRequestThatKeepsFailingIsToldAfterTenSecondsAndGoesOn) {
  using Rpc::StatusCode;
  game.log.Allow("EnterGameRep");
  game.drawInterval = 10;
  const PZLocalizationControl& l10n = PZManager::l10n();
  // Captures code and text by value, because the script is run long after this returns.
  const auto failing = [](StatusCode code, std::string detail) {
    return [=](auto& /*reply*/) { throw Rpc::RpcException(code, detail); };
  };
  // The header and the body that the popup must show for each kind of failure. The server's own
  // words are shown where it gave a reason, with the \r and the \n each turned into a space.
  const struct {
    const char* name;
    ScriptedServers::Script<EnterGameRep> script;
    std::string header;
    std::string body;
  } cases[] = {
      {"no connection", failing(StatusCode::Unavailable, "Busy."),
       l10n.Localize("NetworkRetryPopupTitle"), l10n.Localize("WaitingNoConnectionContent")},
      {"a refusal", failing(StatusCode::PermissionDenied, "Players of your\r\nkind may not."),
       l10n.Localize("WaitingRefusedTitle"), "Players of your  kind may not."},
      {"a failure without a word", failing(StatusCode::Unknown, ""),
       l10n.Localize("WaitingServerFailedTitle"), l10n.Localize("WaitingServerFailedContent")},
      {"a reply over the frame bound",
       [](EnterGameRep& reply) {
         // The nickname alone fills the payload's bound, and its field header takes the message
         // over it.
         reply.mutable_player()->set_nickname(std::string(Rpc::kMaxPayloadSize, 'a'));
       },
       l10n.Localize("WaitingServerFailedTitle"),
       fmt::format(" bytes exceeds the limit of {}.", Rpc::kMaxPayloadSize)},
  };
  for (const auto& [name, script, header, body] : cases) {
    SCOPED_TRACE(name);
    servers.onEnterGame = script;
    int replies = 0;
    auto start = Time::UtcNow();
    Players().EnterGame([&](const auto&) { ++replies; });
    const PZUIPopup* popup = game.StepUntilPopup(EPZPopupType::NetworkRetry);
    EXPECT_THAT(GameDriver::SecondsSince(start), testing::AllOf(testing::Ge(10), testing::Lt(11)));
    // Compares the end of the body, since the case of the long reply gives just the tail of its
    // sentence.
    EXPECT_THAT(GameDriver::PopupTexts(EPZPopupType::NetworkRetry),
                testing::Pair(header, testing::EndsWith(body + "\n" +
                                                        l10n.Localize("WaitingGoesOnContent"))));
    EXPECT_FALSE(IsSpinning()) << "The popup stands in for it.";

    // Tried again, it is sent at once, and the popup returns ten seconds later.
    const int sent = EntriesIn(Calls());
    // Closing the popup asks for a try at once, whatever pause was running.
    game.Click(popup->closeButtons[0]);
    start = Time::UtcNow();
    game.StepUntilWithAnswers([&] { return EntriesIn(Calls()) > sent; });
    EXPECT_LT(GameDriver::SecondsSince(start), 1.5);
    EXPECT_TRUE(IsSpinning());
    popup = game.StepUntilPopup(EPZPopupType::NetworkRetry);
    // The start was taken just after the click, hence a lower bound slightly under ten seconds.
    EXPECT_THAT(GameDriver::SecondsSince(start), testing::AllOf(testing::Ge(9.9), testing::Lt(11)));

    // It goes on behind the popup, which goes once the request is answered.
    servers.onEnterGame = {};
    // Nobody closes the popup this time, so the request has to succeed behind it.
    game.StepUntil([&] { return replies > 0; });
    game.StepUntilAnswered();
    EXPECT_EQ(replies, 1);
    EXPECT_EQ(game.FindPopup(EPZPopupType::NetworkRetry), nullptr);
    EXPECT_FALSE(IsSpinning());
  }
}

TEST_F(Network, TheBusyIndicatorStaysOnForTheSlowerOfTwoRequests) {
  // Holds back the sign-in, so that the entry is answered while the other request is still open.
  Gate signIn;
  servers.onSignIn = signIn.Script();
  bool entered = false;
  PZManager::account().SignIn();
  Players().EnterGame([&](const auto&) { entered = true; });

  game.StepUntil([&] { return entered; });
  // The first answer must not switch off an indicator that the second request still needs.
  EXPECT_TRUE(IsBusy());
  signIn.Open();
  game.StepUntilAnswered();
  EXPECT_FALSE(IsBusy());
}

TEST_F(Network, AReplyUpdatesTheControlsAfterItsSceneHasGone) {
  Gate entry;
  servers.onEnterGame = [hold = entry.Script()](EnterGameRep& reply) {
    // The reply waits at the gate until the login scene has gone, and then brings a level that
    // shows whether it was taken over.
    hold(reply);
    reply.mutable_player()->set_level(9);
  };
  // The login scene asks to enter, and is replaced before the answer.
  PZManager::scene().Load(EPZSceneType::Login);
  game.StepUntil([&] { return Calls().size() == 2; });
  PZManager::scene().Load(EPZSceneType::Lobby);
  game.Step(3);
  // A QPointer turns null when its item is deleted. Had the login scene loaded the lobby once more
  // upon the reply, this one would be gone.
  const QPointer<QQuickItem> lobby = game.engine().scene()->childItems().front();

  entry.Open();
  game.StepUntilAnswered();
  game.Step(3);
  EXPECT_EQ(PZManager::tiklo().level(), 9);
  EXPECT_TRUE(lobby) << "The login scene acted on the reply.";
}

TEST_F(Network, QuittingDoesNotWaitForCallsOrTheirRefresh) {
  // Stays shut while the game stops, so neither the refresh nor the call gets an answer to end it.
  Gate never;
  servers.onRefresh = never.Script();
  servers.onRegister = never.Script();
  game.SkipAhead(1h);
  Players().RegisterPlayer({});
  Players().RegisterPlayer({});
  // The refresh and the call that went out with the old token. The other call is waiting for the
  // refresh.
  game.StepUntil([&] { return Calls().size() == 2; });

  // Uncancelled, the refresh would run into the channel's silence limit, and say so.
  game.Stop();
  EXPECT_TRUE(game.log.Contains("Failed to refresh token. (StatusCode: Cancelled"));
}

TEST(NetworkFailure, ARequestThatDoesNotWaitOpensTheErrorPopupAndTellsItsCaller) {
  using Fault = OnlineGame::Fault;
  OnlineGame game;
  game.log.Allow("IsPlayerNicknameAvailableRep");
  game.EnterLobby();
  int replies = 0;
  int failures = 0;
  // Counts replies and failures apart, to show which of its two callbacks a request ends in.
  const auto ask = [&] {
    Players().IsPlayerNicknameAvailable(
        "Rook", [&](const auto&) { ++replies; }, [&] { ++failures; });
    // Checked straight after sending: this kind of request does not block the player.
    EXPECT_FALSE(IsBusy());
    game.StepUntilAnswered();
  };

  // The first two tries fail and the third gets through, so the caller hears nothing of them.
  game.FailNext("IsPlayerNicknameAvailable", 2, {Fault::Kind::kFail, Rpc::StatusCode::Unavailable});
  ask();
  EXPECT_EQ(replies, 1) << "The channel tries three times.";

  // A single failure is enough here, so this fault is not one that the channel tries again.
  game.FailNext("IsPlayerNicknameAvailable");
  ask();
  EXPECT_EQ(replies, 1);
  EXPECT_EQ(failures, 1);
  // In gRPC, 13 is the code for an internal error.
  EXPECT_TRUE(game.Shows("IsPlayerNicknameAvailableRep\nStatusCode: 13"));
}

// A slow auth server holds the token's refresh no longer than any other call; the next call that
// finds the token expired asks again.
TEST(NetworkFailure, ARefreshEndsAtTheTuningTablesDeadlineAndIsAskedAgain) {
  OnlineGame game;
  game.log.Allow("RegisterPlayerRep");
  // Set before the game starts and reads its tables. One second keeps the wait short.
  game.options.config.configTable = R"({"network": {"deadlineSeconds": 1}})";
  ScriptedServers servers(game);
  game.EnterLobby();
  Gate refresh;
  std::atomic<bool> isSlow = true;
  servers.onRefresh = [&, hold = refresh.Script()](auto& reply) {
    // The first refresh hangs at the gate; later ones are answered as usual.
    if (isSlow.exchange(false)) hold(reply);
  };
  game.SkipAhead(1h);
  Players().RegisterPlayer({});
  game.StepUntil(
      [&] { return game.log.Contains("Failed to refresh token. (StatusCode: DeadlineExceeded"); });
  game.StepUntilAnswered();
  // The failed refresh has left the expired token in place, so this call asks for another.
  Players().RegisterPlayer({});
  game.StepUntilAnswered();
  const std::vector<std::string> calls = servers.Calls();
  EXPECT_THAT(calls, testing::Contains("RefreshAccessToken Bearer access-secret-1").Times(2));
  // The tokens of the slow refresh were never delivered.
  EXPECT_EQ(calls.back(), "RegisterPlayer Bearer access-secret-3");
}

TEST(NetworkFailure, ACallEndsAtTheTuningTablesDeadline) {
  OnlineGame game;
  game.log.Allow("GetMainPlayReplayRep");
  game.options.config.sceneAttributes.erase(EPZSceneType::Startup);
  game.options.config.configTable = R"({"network": {"deadlineSeconds": 0.2}})";
  game.StartUp();
  // No login has run to fetch the addresses, so both are pointed at the back end by hand, before
  // the services are set up from them.
  PZCdnConfigData& addresses = PZManager::cdnConfig().ConfigData;
  addresses.authServerAddress = addresses.gameServerAddress = game.backend().address();
  PZManager::network().InitializeServices();

  // Without a token the call starts with a refresh, and does not wait longer for that either;
  // nor does the refresh, which ends at a deadline of its own.
  game.FailNext("RefreshAccessToken", 1, {.kind = OnlineGame::Fault::Kind::kStall});
  PZManager::network().stagePlayService()->GetMainPlayReplay();
  game.StepUntilPopup(EPZPopupType::Simple);
  // In gRPC, 4 is the code for an exceeded deadline.
  EXPECT_TRUE(game.Shows("GetMainPlayReplayRep\nStatusCode: 4"));
  // The popup tells of the call alone. The refresh may end after it, and its line in the log is
  // read next.
  game.StepUntilAnswered();
  EXPECT_TRUE(game.log.Contains("Failed to refresh token. (StatusCode: DeadlineExceeded"));
}

}  // namespace
}  // namespace PZ
