/*
 * Takes the player into the game and makes the smaller calls about their record. EnterGame routes
 * its reply through OnEnterGame, which registers an unknown player and enters again, or applies a
 * successful reply to the account, the configuration and the holdings. The caller's callback runs
 * after that, and a reply that could not be applied reaches it as an internal server error.
 */
#include "app/online/services/player_management_service.h"

#include "app/core/manager.h"
#include "app/game/holdings.h"
#include "app/game/server_config_control.h"
#include "app/online/account_control.h"
#include "app/online/network_control.h"
#include "platform/device/device.h"

namespace PZ {
namespace {

using EnterGameCallback = ReplyCallback<Plovik::EnterGameRep>;

// Throws when the reply does not hold a game that can be played.
void Apply(const Plovik::EnterGameRep& reply) {
  // Tested before anything is assigned, so a reply without a player leaves the account,
  // configuration and holdings untouched.
  if (!reply.has_player()) throw std::runtime_error("The reply holds no player.");
  PZManager::account().playerId = reply.player().id();
  PZManager::account().SetNickname(reply.player().nickname());
  // A reply without a configuration leaves the present one in place.
  if (reply.has_config()) PZManager::serverConfig().UpdateConfig(reply.config());
  // The items are passed as a pointer into the reply, or as null when it has none.
  PZHoldings::Apply({.items = reply.has_items() ? &reply.items() : nullptr,
                     .isWhole = true,
                     .tikloLevel = reply.player().level()});
}

// The service is looked up at each step, since a visit to the login scene replaces it.
void RegisterAndEnter(const Plovik::EnterGameRep& refusal, const EnterGameCallback& callback) {
  // Both a refused registration and one without a reply end here, and the caller then sees the
  // first refusal, PLAYER_NOT_FOUND. The refusal is copied, since it must outlast the reply it
  // came in.
  const auto giveUp = [refusal, callback] {
    if (callback) callback(refusal);
  };
  const auto onReply = [giveUp, callback](const Plovik::RegisterPlayerRep& reply) {
    if (reply.result() != Plovik::RESULT_TYPES_SUCCEEDED) return giveUp();
    // The second entry carries the caller's own callback and passes through OnEnterGame again, so
    // its success is applied in the same way.
    PZManager::network().playerManagementService()->EnterGame(callback);
  };
  PZManager::network().playerManagementService()->RegisterPlayer(onReply, giveUp);
}

// The reply is taken by value, so that its result can be changed before the caller sees it.
void OnEnterGame(const EnterGameCallback& callback, Plovik::EnterGameRep reply) {
  // Returns without running the callback: RegisterAndEnter takes it over, which keeps it from
  // running here as well.
  if (reply.result() == Plovik::RESULT_TYPES_PLAYER_NOT_FOUND)
    return RegisterAndEnter(reply, callback);
  if (reply.result() == Plovik::RESULT_TYPES_SUCCEEDED) {
    try {
      Apply(reply);
    } catch (const std::exception& fault) {
      Log::Exception(fault, "EnterGameRep");
      reply.set_result(Plovik::RESULT_TYPES_INTERNAL_SERVER_ERROR);
    }
  }
  if (callback) callback(reply);
}

}  // namespace

void PZPlayerManagementService::EnterGame(EnterGameCallback callback) {
  Plovik::EnterGameReq request;
  request.set_client_version(Device::ApplicationVersion());
  request.set_config_hash(PZManager::serverConfig().configHash());
  Log::Info("EnterGameReq.ConfigHash={}", request.config_hash());
  // Binding the callback as the first argument leaves the reply as the one argument for the
  // network control to supply.
  PZManager::network().Request(service_, &Client::EnterGameAsync, request,
                               std::bind_front(OnEnterGame, std::move(callback)),
                               /*shouldWait=*/true);
}

void PZPlayerManagementService::RegisterPlayer(ReplyCallback<Plovik::RegisterPlayerRep> callback,
                                               FailureCallback onFailure, bool showsError) {
  PZManager::network().Request(service_, &Client::RegisterPlayerAsync, Plovik::RegisterPlayerReq(),
                               std::move(callback), /*shouldWait=*/false, std::move(onFailure),
                               showsError);
}

void PZPlayerManagementService::IsPlayerNicknameAvailable(
    const std::string& newNickname, ReplyCallback<Plovik::IsPlayerNicknameAvailableRep> callback,
    FailureCallback onFailure) {
  Plovik::IsPlayerNicknameAvailableReq request;
  request.set_nickname(newNickname);
  PZManager::network().Request(service_, &Client::IsPlayerNicknameAvailableAsync, request,
                               std::move(callback), /*shouldWait=*/false, std::move(onFailure));
}

}  // namespace PZ
