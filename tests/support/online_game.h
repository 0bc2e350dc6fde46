#pragma once

#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <string_view>

#include "backend/local_backend.h"
#include "tests/support/game_driver.h"

namespace PZ {

// The whole game against a local back end of its own, over real HTTPS on its private socket, as the
// program has it. Both follow the calendar of the stepped frames, and the back end deals the same
// puzzles in every run.
//
//   OnlineGame game;
//   game.EnterLobby();  // A new account. A second call restarts the game with that account.
//   game.FailNext("EndMainPlay");
//
// A request is named by the last part of its path: "EnterGame", "config.json".
class OnlineGame : public GameDriver {
 public:
  using Fault = Plovik::Backend::Fault;

  // In a data directory that is laid out as the program's, or else in a temporary one.
  explicit OnlineGame(const std::filesystem::path& dataDir = {});
  ~OnlineGame();

  // Starts the game, in place of any that runs, and plays until it is in the lobby.
  void EnterLobby();
  // Plays on from the login scene, agreeing to the terms if it is asked to.
  void ContinueToLobby();
  // Checks every box of the open terms popup and clicks its button.
  void AgreeToTerms();
  PZUIPopup* StepUntilPopup(EPZPopupType popupType);
  // Steps until no call is under way or waits to be sent again, and every reply has been delivered.
  void StepUntilAnswered();

  // Spoils the next requests of that name. The default is a status that the channel does not retry.
  // The game logs a failed call with the name of its reply: allow "EndMainPlayRep".
  void FailNext(const std::string& request, int times = 1,
                Fault fault = {Fault::Kind::kFail, Plovik::Rpc::StatusCode::Internal});
  // Lets `alter` change the body of every answer from now on, that of a file or a call's whole
  // gRPC-Web frames, with the name of its request; it is called on the back end's threads.
  using Alteration = std::function<void(const std::string& request, std::string& body)>;
  void AlterReplies(Alteration alter);
  // How many requests of that name have reached the back end.
  int RequestCount(const std::string& request) const;
  // Lays the members of a JSON object over a content-delivery file, from its next fetch on.
  void OverrideCdnFile(std::string_view name, std::string_view json);

  // Runs the statements on the back end's database. A game learns of it when it next enters.
  void EditDatabase(const std::string& sql) const;

  // The back end comes back on the same socket, with its data.
  void StopBackend() { backend_.reset(); }
  void StartBackend();
  Plovik::Backend::LocalBackend& backend() { return *backend_; }
  std::filesystem::path backendDir() const { return options.dataDir / "backend"; }

 private:
  struct Traffic {
    int count = 0;
    int faultsLeft = 0;
    Fault fault;
  };

  Fault OnRequest(const std::string& path);
  void OnReply(const std::string& path, std::string& body);

  mutable std::mutex mutex_;
  std::map<std::string, Traffic> traffic_;
  Alteration alter_;
  std::unique_ptr<Plovik::Backend::LocalBackend> backend_;
};

}  // namespace PZ
