#pragma once

#include <memory>
#include <string>

#include "app/online/services/reply_callback.h"
#include "protocol/services/player_management_service.h"

namespace PZ {

// The calls about the player's record.
class PZPlayerManagementService {
 public:
  explicit PZPlayerManagementService(std::shared_ptr<Plovik::Rpc::CallInvoker> channel)
      : service_(std::move(channel)) {}

  // Registers the player if the back end does not know them yet, and hands what it answers to the
  // controls. `callback` runs once, and sees Succeeded only if the game is ready to be played.
  void EnterGame(ReplyCallback<Plovik::EnterGameRep> callback);
  void RegisterPlayer(ReplyCallback<Plovik::RegisterPlayerRep> callback,
                      FailureCallback onFailure = {}, bool showsError = true);
  void IsPlayerNicknameAvailable(const std::string& newNickname,
                                 ReplyCallback<Plovik::IsPlayerNicknameAvailableRep> callback,
                                 FailureCallback onFailure = {});

 private:
  using Client = Plovik::PlayerManagementService::PlayerManagementServiceClient;

  Client service_;
};

}  // namespace PZ
