#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

#include "backend/game/call.h"
#include "protocol/schema/AuthService.pb.h"

// Accounts and their tokens. No token is stored but as its hash.
namespace Plovik::Backend {

SignInWithQorvAuthenticationRep SignIn(const Call& call,
                                       const SignInWithQorvAuthenticationReq& request);
RefreshAccessTokenRep Refresh(const Call& call, const RefreshAccessTokenReq& request);

// The account whose unexpired access token the value of an Authorization header carries.
std::optional<std::int64_t> Authenticate(const Call& call, std::string_view authorization);

// Takes the player, holdings, plays and tokens with it.
void EraseAccount(const Call& call, std::int64_t accountId);

}  // namespace Plovik::Backend
