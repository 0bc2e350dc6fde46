/*
 * Answers the game's calls, each in one database transaction under one lock. Three wrappers nest:
 * ForPlayer loads the player inside ForAccount, which checks the access token inside ForAnyone,
 * which locks, begins, runs the handler and commits. Each call picks the wrapper that asks for
 * what it needs and hands fields of its request to a game function. An exception leaves the
 * transaction uncommitted, while a reply that carries a failing result type is committed like any
 * other.
 */
#include "backend/services.h"

#include <type_traits>
#include <utility>

#include "backend/game/accounts.h"
#include "backend/game/nicknames.h"
#include "backend/game/plays.h"
#include "backend/game/profiles.h"
#include "base/log.h"

namespace Plovik::Backend {

// The first play of this run is one past the highest stored id: 42 when the last is 41, and 1 when
// there is none, as max() is then null and coalesce makes it 0. The query needs `database_`, which
// is declared, and so made, before it.
Services::Services(const std::filesystem::path& databaseFile, Clock clock, std::uint64_t seed)
    : clock_(std::move(clock)),
      database_(databaseFile),
      random_(seed),
      firstPlayOfRun_(database_.Number("SELECT coalesce(max(id), 0) + 1 FROM plays").value_or(1)) {}

// `this` converts to a different base at each line, which only a member may do, as the bases are
// private. The binder is given this object's address, so the object must outlive the calls made
// through it.
void Services::BindTo(Rpc::ServiceBinder& binder) {
  AuthService::BindService(binder, this);
  PlayerManagementService::BindService(binder, this);
  CharacterManagementService::BindService(binder, this);
  ShopService::BindService(binder, this);
  StagePlayService::BindService(binder, this);
}

// The return type is deduced, so this and the two wrappers below must be defined above the calls
// that use them. The mutex is not recursive: a handler must not enter any of the three wrappers
// again.
auto Services::ForAnyone(auto handler) {
  const std::scoped_lock lock(mutex_);
  try {
    // Rolls back in its destructor unless it was committed, which covers every exception that
    // leaves the handler.
    SQLite::Transaction transaction = database_.Begin();
    // The clock is read once, in whole seconds, so that everything in one call happens at the same
    // moment.
    auto reply = handler(Call{.database = database_,
                              .tables = tables_,
                              .random = random_,
                              .now = std::chrono::system_clock::to_time_t(clock_())});
    // Comes before the return, so that a reply is given only for what was stored. A commit that
    // fails throws into the handler below.
    transaction.commit();
    return reply;
  } catch (const SQLite::Exception& failure) {
    // The client can tell its player what keeps the call from being done; nothing of it was kept.
    if (!database_.IsDiskFull(failure)) throw;
    // The transaction ended with the try block, so it is already rolled back here. The log gets
    // the database's own words, and the client a fixed text.
    PZ::Log::Error("[Backend] A call could not be stored: {}", failure.what());
    throw Rpc::RpcException(Rpc::StatusCode::ResourceExhausted, "The server's disk is full.");
  }
}

// A missing header is passed on as an empty string, so Authenticate decides about it as about any
// other token. The throw passes through ForAnyone, and so undoes whatever the check may have
// written.
auto Services::ForAccount(const Context& context, auto handler) {
  return ForAnyone([&](const Call& call) {
    const auto accountId =
        Authenticate(call, context.requestHeaders.Get("authorization").value_or(""));
    if (!accountId) {
      throw Rpc::RpcException(Rpc::StatusCode::Unauthenticated,
                              "The access token is missing, wrong or expired.");
    }
    return handler(call, *accountId);
  });
}

// Takes the reply's type from the handler, so that the answer for a missing player has the same
// one. StartMainPlay from an account without a player thus returns a StartMainPlayRep with
// RESULT_TYPES_PLAYER_NOT_FOUND, not an RPC error.
auto Services::ForPlayer(const Context& context, auto handler) {
  using Reply = std::invoke_result_t<decltype(handler), const Call&, Player&>;
  return ForAccount(context, [&](const Call& call, std::int64_t accountId) {
    std::optional<Player> player = Player::Load(call, accountId);
    return player ? handler(call, *player) : Answer<Reply>(RESULT_TYPES_PLAYER_NOT_FOUND);
  });
}

SignInWithQorvAuthenticationRep Services::SignInWithQorvAuthentication(
    const SignInWithQorvAuthenticationReq& request, Context&) {
  // Only this and RefreshAccessToken run without a check of the access token, since a client calls
  // them to get one.
  return ForAnyone([&](const Call& call) { return SignIn(call, request); });
}

RefreshAccessTokenRep Services::RefreshAccessToken(const RefreshAccessTokenReq& request, Context&) {
  return ForAnyone([&](const Call& call) { return Refresh(call, request); });
}

DeleteAccountRep Services::DeleteAccount(const DeleteAccountReq&, Context& context) {
  // Needs no player, so an account that never registered one can be deleted too.
  return ForAccount(context, [](const Call& call, std::int64_t accountId) {
    EraseAccount(call, accountId);
    return Answer<DeleteAccountRep>();
  });
}

EnterGameRep Services::EnterGame(const EnterGameReq& request, Context& context) {
  return ForPlayer(context, [&](const Call& call, Player& player) {
    // Comes first, so that Enter works on the player as the settling leaves it. If this run's
    // first play is 42, then play 41 belongs to an earlier run. Both steps share one transaction:
    // if Enter throws, the settling is undone too.
    SettleUnclaimedPlay(call, player, firstPlayOfRun_);
    return Enter(call, player, request.config_hash());
  });
}

RegisterPlayerRep Services::RegisterPlayer(const RegisterPlayerReq& request, Context& context) {
  // ForPlayer would turn away the very accounts that have yet to register.
  return ForAccount(context, [&](const Call& call, std::int64_t accountId) {
    return Register(call, accountId, request.nickname());
  });
}

IsPlayerNicknameAvailableRep Services::IsPlayerNicknameAvailable(
    const IsPlayerNicknameAvailableReq& request, Context& context) {
  return ForAccount(context, [&](const Call& call, std::int64_t accountId) {
    // The outcome of the check is the whole answer, sent as its result type. An account is enough,
    // so a nickname can be tried before there is a player.
    return Answer<IsPlayerNicknameAvailableRep>(CheckNickname(call, accountId, request.nickname()));
  });
}

EquipSkinItemRep Services::EquipSkinItem(const EquipSkinItemReq& request, Context& context) {
  return ForPlayer(context, [&](const Call& call, Player& player) {
    return Equip(call, player, request.item_id());
  });
}

UnequipSkinItemRep Services::UnequipSkinItem(const UnequipSkinItemReq& request, Context& context) {
  return ForPlayer(context, [&](const Call& call, Player& player) {
    return Unequip(call, player, request.item_id());
  });
}

GetAllSkinItemsRep Services::GetAllSkinItems(const GetAllSkinItemsReq& request, Context& context) {
  return ForPlayer(context, [&](const Call& call, Player& player) {
    return ListSkins(call, player, request.skip_count(), request.take_count());
  });
}

ChangePlayerNicknameRep Services::ChangePlayerNickname(const ChangePlayerNicknameReq& request,
                                                       Context& context) {
  return ForPlayer(context, [&](const Call& call, Player& player) {
    return Rename(call, player, request.new_nickname());
  });
}

StartMainPlayRep Services::StartMainPlay(const StartMainPlayReq&, Context& context) {
  // StartPlay is passed by name, so it must stay a single function: an overloaded name could not
  // be deduced for the `auto` parameter.
  return ForPlayer(context, StartPlay);
}

GetMainPlayPuzzleHintRep Services::GetMainPlayPuzzleHint(const GetMainPlayPuzzleHintReq& request,
                                                         Context& context) {
  return ForPlayer(
      context, [&](const Call& call, Player& player) { return SellHint(call, player, request); });
}

EndMainPlayRep Services::EndMainPlay(const EndMainPlayReq& request, Context& context) {
  return ForPlayer(context, [&](const Call& call, Player& player) {
    return EndPlay(call, player, request.play_info());
  });
}

ClaimMainPlayRouletteRewardRep Services::ClaimMainPlayRouletteReward(
    const ClaimMainPlayRouletteRewardReq& request, Context& context) {
  return ForPlayer(context, [&](const Call& call, Player& player) {
    return ClaimRoulette(call, player, request);
  });
}

// The client replays from its own record, and only tells us that it does.
GetMainPlayReplayRep Services::GetMainPlayReplay(const GetMainPlayReplayReq&, Context& context) {
  // The wrapper still does its work, so a bad token or a missing player is refused here as
  // elsewhere.
  return ForPlayer(context, [](const Call&, Player&) { return Answer<GetMainPlayReplayRep>(); });
}

}  // namespace Plovik::Backend
