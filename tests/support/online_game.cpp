/*
 * Sets a local back end beside the game and takes the game through the sign-in to the lobby. The
 * constructor starts the back end first and then copies its host, certificate file and socket into
 * the options that Start will use. Requests pass through OnRequest and replies through OnReply,
 * which count, fail or alter them as the test has asked; the mutex guards what the test and these
 * callbacks share.
 */
#include "tests/support/online_game.h"

#include <SQLiteCpp/Database.h>

#include "app/core/manager.h"
#include "app/online/network_control.h"
#include "base/private_files.h"
#include "play/ui/popups/terms_agreement_popup.h"

namespace PZ {

OnlineGame::OnlineGame(const std::filesystem::path& dataDir) {
  if (!dataDir.empty()) options.dataDir = dataDir;
  // Replaces the base class's configuration, which has lost the attributes of the start-up scene,
  // so this game can go on from there.
  options.config = ShippedConfig();
  StartBackend();
  options.deployment.cdnHost = backend_->cdnHost();
  options.deployment.caFile = backend_->caFile();
  options.deployment.cdnSocket = backend_->socketPath();
}

// The base class would stop the game only after this class's members were gone, while the game
// could still be calling the back end.
OnlineGame::~OnlineGame() { Stop(); }

void OnlineGame::EnterLobby() {
  Start();
  ContinueToLobby();
}

void OnlineGame::ContinueToLobby() {
  const auto inLobby = [this] { return engine().sceneName() == EnumName(EPZSceneType::Lobby); };
  // A player who has already agreed reaches the lobby without the popup, so either one ends this
  // wait.
  StepUntil([&] { return inLobby() || FindPopup(EPZPopupType::TermsAgreement); }, "the sign-in");
  if (!inLobby()) AgreeToTerms();
  StepUntil(inLobby, "the lobby");
}

void OnlineGame::AgreeToTerms() {
  auto& popup =
      dynamic_cast<PZUITermsAgreementPopup&>(*StepUntilPopup(EPZPopupType::TermsAgreement));
  // One picture lays the popup out for all three clicks.
  StepUntilDrawn(popup.agreeButton);
  Grab();
  for (const Toggle* toggle : popup.checkToggles) Click(CenterOf(toggle));
  Click(CenterOf(popup.agreeButton));
}

PZUIPopup* OnlineGame::StepUntilPopup(EPZPopupType popupType) {
  // Throws when the popup does not come, so callers may use the result without a check for null.
  StepUntil([popupType] { return FindPopup(popupType) != nullptr; }, EnumName(popupType));
  return FindPopup(popupType);
}

void OnlineGame::StepUntilAnswered() {
  const auto isQuiet = [] {
    return !PZManager::network().HasAnyRunningCall() &&
           !PZManager::network().HasAnyWaitingRequest();
  };
  // The last reply may still be in the main thread's queue, and may lead to a further call.
  do {
    StepUntil(isQuiet, "the back end's answers");
    Step();
  } while (!isQuiet());
}

void OnlineGame::FailNext(const std::string& request, int times, Fault fault) {
  const std::lock_guard lock(mutex_);
  // The name is the last part of the request's path, as OnRequest cuts it. A new call replaces the
  // faults still left for that request.
  traffic_[request].faultsLeft = times;
  traffic_[request].fault = fault;
}

void OnlineGame::AlterReplies(Alteration alter) {
  const std::lock_guard lock(mutex_);
  alter_ = std::move(alter);
}

int OnlineGame::RequestCount(const std::string& request) const {
  const std::lock_guard lock(mutex_);
  // Looks the name up without adding it, so asking about a request that was never made gives 0 and
  // changes nothing.
  const auto traffic = traffic_.find(request);
  return traffic == traffic_.end() ? 0 : traffic->second.count;
}

void OnlineGame::OverrideCdnFile(std::string_view name, std::string_view json) {
  WriteWholeFile(backendDir() / "cdn" / name, json);
}

void OnlineGame::EditDatabase(const std::string& sql) const {
  constexpr int kBusyMilliseconds = 30'000;
  // The back end may have the database locked, so this waits for up to 30 seconds instead of
  // failing at once.
  SQLite::Database(backendDir() / "plovik.db", SQLite::OPEN_READWRITE, kBusyMilliseconds).exec(sql);
}

void OnlineGame::StartBackend() {
  backend_ = std::make_unique<Plovik::Backend::LocalBackend>(Plovik::Backend::LocalBackend::Options{
      .dataDir = backendDir(),
      .privateSocket = true,
      .clock = options.wallClock,
      .seed = 1,
      .faults = std::bind_front(&OnlineGame::OnRequest, this),
      .replies = std::bind_front(&OnlineGame::OnReply, this)});
}

OnlineGame::Fault OnlineGame::OnRequest(const std::string& path) {
  const std::lock_guard lock(mutex_);
  // Turns a path such as "a/b/Login" into "Login". Without a slash, rfind gives npos, which plus 1
  // is 0, and the whole path is kept.
  Traffic& traffic = traffic_[path.substr(path.rfind('/') + 1)];
  ++traffic.count;
  if (traffic.faultsLeft == 0) return {};
  // A request that is made to fail has been counted all the same.
  --traffic.faultsLeft;
  return traffic.fault;
}

void OnlineGame::OnReply(const std::string& path, std::string& body) {
  const std::lock_guard lock(mutex_);
  // Runs under the lock, so AlterReplies cannot replace the function while it works on a body.
  if (alter_) alter_(path.substr(path.rfind('/') + 1), body);
}

}  // namespace PZ
