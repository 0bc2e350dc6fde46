/*
 * Declares one object that implements five RPC services over a shared database, clock and random
 * source. It is built first, then bound to a dispatcher, and from then on reached through the
 * services' virtual functions. Each of these passes its work to one of three private wrappers,
 * which differ in what they ask of the caller before the handler runs.
 */
#pragma once

#include <chrono>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <mutex>

#include "backend/data/database.h"
#include "backend/data/tables.h"
#include "backend/game/random.h"
#include "protocol/services/auth_service.h"
#include "protocol/services/character_management_service.h"
#include "protocol/services/player_management_service.h"
#include "protocol/services/shop_service.h"
#include "protocol/services/stage_play_service.h"

namespace Plovik::Backend {

// The calls that the client sends; every other stays Unimplemented. They run one at a time, each
// as one transaction that is on the disk before its reply leaves.
class Services final : AuthService::AuthServiceBase,
                       PlayerManagementService::PlayerManagementServiceBase,
                       CharacterManagementService::CharacterManagementServiceBase,
                       ShopService::ShopServiceBase,
                       StagePlayService::StagePlayServiceBase {
 public:
  using Clock = std::function<std::chrono::system_clock::time_point()>;

  // Opens the database and queries it at once, so a failure there throws from here. The clock is
  // kept and called during each call while the lock is held, so it must not be empty, and a slow
  // one holds up every other call.
  Services(const std::filesystem::path& databaseFile, Clock clock, std::uint64_t seed);

  // Must be called before requests are dispatched, and the object must then stay where it is.
  void BindTo(Rpc::ServiceBinder& binder);

 private:
  using Context = Rpc::ServerCallContext;

  // The overrides are private, as nothing calls them on a Services directly. The context matters
  // to those that need an account, for its authorization header.
  SignInWithQorvAuthenticationRep SignInWithQorvAuthentication(
      const SignInWithQorvAuthenticationReq& request, Context& context) override;
  RefreshAccessTokenRep RefreshAccessToken(const RefreshAccessTokenReq& request,
                                           Context& context) override;
  DeleteAccountRep DeleteAccount(const DeleteAccountReq& request, Context& context) override;

  // May also settle a play that an earlier run left unclaimed, so it can change the player before
  // it answers.
  EnterGameRep EnterGame(const EnterGameReq& request, Context& context) override;
  RegisterPlayerRep RegisterPlayer(const RegisterPlayerReq& request, Context& context) override;
  IsPlayerNicknameAvailableRep IsPlayerNicknameAvailable(
      const IsPlayerNicknameAvailableReq& request, Context& context) override;

  EquipSkinItemRep EquipSkinItem(const EquipSkinItemReq& request, Context& context) override;
  UnequipSkinItemRep UnequipSkinItem(const UnequipSkinItemReq& request, Context& context) override;
  GetAllSkinItemsRep GetAllSkinItems(const GetAllSkinItemsReq& request, Context& context) override;

  ChangePlayerNicknameRep ChangePlayerNickname(const ChangePlayerNicknameReq& request,
                                               Context& context) override;

  StartMainPlayRep StartMainPlay(const StartMainPlayReq& request, Context& context) override;
  GetMainPlayPuzzleHintRep GetMainPlayPuzzleHint(const GetMainPlayPuzzleHintReq& request,
                                                 Context& context) override;
  EndMainPlayRep EndMainPlay(const EndMainPlayReq& request, Context& context) override;
  ClaimMainPlayRouletteRewardRep ClaimMainPlayRouletteReward(
      const ClaimMainPlayRouletteRewardReq& request, Context& context) override;
  GetMainPlayReplayRep GetMainPlayReplay(const GetMainPlayReplayReq& request,
                                         Context& context) override;

  // Each runs a handler in a transaction, and gives it the Call and what the name says.
  auto ForAnyone(auto handler);
  // Adds the id of the account that the token belongs to. Without a valid token it throws
  // Unauthenticated, and the handler does not run.
  auto ForAccount(const Context& context, auto handler);
  // Adds the loaded player. An account without one gets an ordinary reply with a result type that
  // says so, and again the handler does not run.
  auto ForPlayer(const Context& context, auto handler);

  const Tables tables_;
  const Clock clock_;
  // Held for the whole of a call, from before its transaction begins until after it ends. It
  // guards the database and the random source, and keeps calls of the clock from overlapping.
  std::mutex mutex_;
  // Must stay above `firstPlayOfRun_`, which is read from it during construction.
  Database database_;
  Random random_;
  // Those below were begun by games that have gone.
  const std::int64_t firstPlayOfRun_;
};

}  // namespace Plovik::Backend
