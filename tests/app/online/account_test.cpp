/*
 * Drives the game through OnlineGame and checks how an account's identity is kept on disk, lost,
 * refused and made anew. A test steps the game until a scene, a popup or a condition comes up,
 * then reads the outcome from PZManager::account(), the stored preferences, the log and the count
 * of requests. WillingPlatform and SlowAuthentication replace parts of the device. They go into
 * Device::Get() after Start() and before the game is stepped on, so that the sign-in meets them.
 */
#include <fstream>

#include <gmock/gmock.h>
#include <sys/stat.h>

#include "app/core/content/localization_control.h"
#include "app/core/manager.h"
#include "app/core/storage/pref_store.h"
#include "app/core/ui_popup.h"
#include "app/online/account_control.h"
#include "app/online/qorv_service_control.h"
#include "app/online/services/shop_service.h"
#include "platform/device/sign_in/game_platform.h"
#include "platform/device/sign_in/player_authentication.h"
#include "tests/support/online_game.h"

namespace PZ {
namespace {

namespace fs = std::filesystem;

// A game platform on which somebody is ready to sign in.
class WillingPlatform : public GamePlatform {
 public:
  // Remembers whether an id token was asked for; Authenticate() hands out "proof" in that case and
  // an empty token otherwise.
  void Activate(const Configuration& configuration) override {
    givesIdToken_ = configuration.requestIdToken;
  }
  Routine Authenticate(std::function<void(bool)> callback) override {
    // The answer comes a frame later, not within the call that asks for it.
    co_await NextFrame();
    // Set before the callback runs, so that a callback which reads localUser() finds the user
    // signed in.
    user_ = {.authenticated = true, .id = "g-42", .idToken = givesIdToken_ ? "proof" : ""};
    callback(true);
  }
  LocalUser localUser() const override { return user_; }

 private:
  bool givesIdToken_ = false;
  LocalUser user_;
};

void EnterLobbyOnAPhone(OnlineGame& game) {
  game.Start();
  Device::Get().gamePlatform = std::make_unique<WillingPlatform>();
  game.ContinueToLobby();
}

// Takes one data folder through three starts: without a willing platform, with one, and with one
// after the account was deleted. The channel of the first start holds until the deletion.
TEST(Account, StaysAnonymousAfterOneFailureOfThePlatformUntilItIsDeleted) {
  OnlineGame game;
  game.EnterLobby();
  const std::int64_t playerId = PZManager::account().playerId;
  // Compared for equality, so a single permission bit for the group or for others fails the test.
  EXPECT_EQ(fs::status(game.options.dataDir / "identity/session").permissions(),
            fs::perms::owner_read | fs::perms::owner_write);

  EnterLobbyOnAPhone(game);
  // Taken after the restart and not used beyond the next one, as a start may build the controls
  // anew.
  PZAccountControl& account = PZManager::account();
  EXPECT_EQ(account.accountChannel, EPZAccountChannel::QorvAnonymous);
  EXPECT_EQ(account.playerId, playerId);

  account.DeleteAccount();
  // The deletion has to be answered first; the login scene marks its end.
  game.StepUntilScene(EPZSceneType::Login);
  EXPECT_FALSE(PZPrefStore::HasKey<plovik::ConfigDto>());
  EXPECT_TRUE(fs::is_empty(game.options.dataDir / "identity"));
  game.ContinueToLobby();
  // One registration for the deleted anonymous account and one for the platform's player. The
  // count runs on across the starts.
  EXPECT_EQ(game.RequestCount("RegisterPlayer"), 2);
  EXPECT_EQ(account.accountChannel, EPZAccountChannel::GPGS);
  EXPECT_EQ(account.platformId, "g-42");
  // The preference is what a later start has to go by, so it must name the new channel and not the
  // deleted one.
  const auto pref = PZPrefStore::GetObject<PZAccountPref>();
  EXPECT_EQ(pref.lastAccountChannel, EPZAccountChannel::GPGS);
  EXPECT_EQ(pref.lastPlatformId, "g-42");

  EnterLobbyOnAPhone(game);
  EXPECT_EQ(game.RequestCount("RegisterPlayer"), 2) << "The platform's player is known again.";
}

TEST(Account, SurvivesDamageToAnyOneOfItsFiles) {
  OnlineGame game;
  game.log.Allow("is damaged");
  game.EnterLobby();
  const std::int64_t playerId = PZManager::account().playerId;

  // By the last turn, the first copy of the identity must have been mended.
  for (const char* file : {"preferences/PZAccountPref", "identity/session", "identity/spare"}) {
    // A std::fstream opens for reading and writing without truncating, so the first byte alone is
    // overwritten and the length stays. The temporary closes at the end of the statement, which
    // puts the byte on disk before the game starts.
    std::fstream(game.options.dataDir / file) << "\xff";
    game.EnterLobby();
    // Stops at the first lost player; the later turns would compare against an identity that is
    // already gone.
    ASSERT_EQ(PZManager::account().playerId, playerId) << file;
  }
}

// The copies of the identity where they cannot be read (a folder, a pipe), as a broken device would
// leave them, or where nothing can be written in their place (a folder in the way of each new
// copy), as on a full disk. The player is told which, and tries again.
TEST(Account, AnIdentityThatCannotBeKeptIsToldAndTriedAgain) {
  const struct {
    const char* name;
    std::vector<std::string> folders;
    // Null where the case needs no pipe.
    const char* pipe;
    const char* textKey;
    const char* picture;
  } cases[] = {
      {"cannot be read", {"session"}, "spare", "SignInUnreadablePopupContent", "SignInUnreadable"},
      {"cannot be written",
       {"session.new", "spare.new"},
       nullptr,
       "SignInFailedPopupContent",
       "SignInFailed"},
  };
  for (const auto& [name, folders, pipe, textKey, picture] : cases) {
    SCOPED_TRACE(name);
    OnlineGame game;
    game.log.Allow("Cannot read");
    game.log.Allow("not a plain file");
    game.log.Allow("Cannot write");
    const fs::path identity = game.options.dataDir / "identity";
    // Also creates the identity folder itself, which mkfifo needs to be there.
    for (const std::string& folder : folders) fs::create_directories(identity / folder);
    if (pipe) {
      // Opening a pipe to read blocks while nobody writes to it, so a game that opened the file
      // without looking at its type would hang here.
      ASSERT_EQ(mkfifo((identity / pipe).c_str(), S_IRUSR | S_IWUSR), 0);
    }
    game.Start();
    PZUIPopup* const popup = game.StepUntilPopup(EPZPopupType::NetworkRetry);
    EXPECT_TRUE(game.Shows(PZManager::l10n().Localize(textKey)));
    game.Wait(2.5);
    game.SavePicture(picture);

    // Clears the obstacles while the game still runs, so that the second try, begun by closing the
    // popup, can succeed without a restart.
    for (const auto& entry : fs::directory_iterator(identity)) fs::remove_all(entry);
    game.Click(popup->closeButtons[0]);
    game.ContinueToLobby();
  }
}

// Holds back Initialize() until the test sets mayStart, then does what the base class does.
class SlowAuthentication : public LocalPlayerAuthentication {
 public:
  using LocalPlayerAuthentication::LocalPlayerAuthentication;

  Routine Initialize() override {
    while (!mayStart) co_await NextFrame();
    co_await LocalPlayerAuthentication::Initialize();
  }

  // Static, so that the test can reach it without a pointer to the instance that the device owns.
  // It outlives a test, which must therefore reset it first.
  static inline bool mayStart = false;
};

TEST(Account, ASignInWaitsForTheServicesAndGoesOnOnce) {
  OnlineGame game;
  SlowAuthentication::mayStart = false;
  game.Start();
  Device::Get().playerAuthentication =
      std::make_unique<SlowAuthentication>(game.options.dataDir / "identity");
  // hasInitialized() comes first in the condition, so account() is not asked for before the
  // manager is ready.
  game.StepUntil([] {
    return PZManager::hasInitialized() &&
           PZManager::account().accountChannel == EPZAccountChannel::QorvAnonymous;
  });
  // Starts another initialization while the authentication is still held back. Both may be waiting
  // when it is let go, yet the sign-in must go on once.
  PZManager::qorvService().StartRoutine(PZManager::qorvService().InitializeAsync());
  game.Wait(2);
  EXPECT_FALSE(Device::Get().playerAuthentication->IsSignedIn());

  SlowAuthentication::mayStart = true;
  game.StepUntilPopup(EPZPopupType::TermsAgreement);
  // Two waiting routines that each went on would log this line twice.
  EXPECT_EQ(game.log.Count("[AccountLinking] AccountChannel=QorvAnonymous"), 1);
}

TEST(Account, TheNicknameChangesOnlyWhenTheBackEndAgrees) {
  OnlineGame game;
  game.EnterLobby();
  PZAccountControl& account = PZManager::account();
  std::vector<std::string> announced;
  std::vector<Plovik::ResultTypes> results;
  account.onNicknameChanged.Subscribe(&account,
                                      [&](const auto& name) { announced.push_back(name); });

  for (const char* nickname : {"not allowed", "Rook42"}) {
    // A refusal arrives as an ordinary reply with its own result, so this callback runs for both
    // names.
    account.ChangeNickname(nickname, [&](const auto& reply) { results.push_back(reply.result()); });
    // The first answer is awaited before the second name is sent, which fixes the order of the
    // results.
    game.StepUntilAnswered();
  }
  EXPECT_THAT(results, testing::ElementsAre(Plovik::RESULT_TYPES_RULE_VIOLATION,
                                            Plovik::RESULT_TYPES_SUCCEEDED));
  EXPECT_THAT(announced, testing::ElementsAre("Rook42"));
  EXPECT_EQ(account.nickname, "Rook42");
}

}  // namespace
}  // namespace PZ
