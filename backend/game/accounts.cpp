#include "backend/game/accounts.h"

#include <string>

#include "backend/data/database.h"
#include "backend/data/secrets.h"

namespace Plovik::Backend {
namespace {

struct TokenKind {
  const char* name;
  Time lifetime;
};

constexpr TokenKind kAccess{"access", 60 * 60};
constexpr TokenKind kRefresh{"refresh", 30 * 24 * 60 * 60};

// The country of the advertising rules' catch-all entry.
constexpr const char* kLocationCode = "Default";

std::optional<std::int64_t> FindOwner(const Call& call, TokenKind kind, std::string_view token) {
  return call.database.Number(
      "SELECT account_id FROM tokens WHERE hash = ? AND kind = ? AND expires_at > ?", Sha256(token),
      kind.name, call.now);
}

google::protobuf::Timestamp Store(const Call& call, std::int64_t accountId, TokenKind kind,
                                  std::string_view token) {
  const Time expiry = call.now + kind.lifetime;
  call.database.Execute(
      "REPLACE INTO tokens (hash, kind, account_id, expires_at) VALUES (?, ?, ?, ?)", Sha256(token),
      kind.name, accountId, expiry);
  return ToTimestamp(expiry);
}

// A new access token, and a full lifetime for `refreshToken`.
AuthTokenSetDto IssueTokens(const Call& call, std::int64_t accountId,
                            const std::string& refreshToken) {
  call.database.Execute("DELETE FROM tokens WHERE expires_at <= ?", call.now);

  AuthTokenSetDto tokens;
  tokens.set_access_token(NewToken());
  *tokens.mutable_access_token_exp_date() = Store(call, accountId, kAccess, tokens.access_token());
  tokens.set_refresh_token(refreshToken);
  *tokens.mutable_refresh_token_exp_date() = Store(call, accountId, kRefresh, refreshToken);
  return tokens;
}

}  // namespace

SignInWithQorvAuthenticationRep SignIn(const Call& call,
                                       const SignInWithQorvAuthenticationReq& request) {
  using Reply = SignInWithQorvAuthenticationRep;
  if (request.id_token().empty()) return Answer<Reply>(RESULT_TYPES_UNAUTHORIZED);

  const std::string identity = Sha256(request.id_token());
  auto accountId =
      call.database.Number("SELECT id FROM accounts WHERE id_token_hash = ?", identity);
  if (!accountId) {
    if (!request.is_agreed_to_terms()) return Answer<Reply>(RESULT_TYPES_REQUIRES_TERMS_AGREEMENT);
    accountId = call.database.Insert("INSERT INTO accounts (id_token_hash) VALUES (?)", identity);
  }

  auto reply = Answer<Reply>();
  *reply.mutable_tokens() = IssueTokens(call, *accountId, NewToken());
  reply.set_location_code(kLocationCode);
  return reply;
}

RefreshAccessTokenRep Refresh(const Call& call, const RefreshAccessTokenReq& request) {
  const auto accountId = FindOwner(call, kRefresh, request.refresh_token());
  if (!accountId) return Answer<RefreshAccessTokenRep>(RESULT_TYPES_UNAUTHORIZED);

  // The refresh token stays the same: a client that misses this reply must be able to ask again.
  auto reply = Answer<RefreshAccessTokenRep>();
  *reply.mutable_tokens() = IssueTokens(call, *accountId, request.refresh_token());
  return reply;
}

std::optional<std::int64_t> Authenticate(const Call& call, std::string_view authorization) {
  constexpr std::string_view kScheme = "Bearer ";
  if (!authorization.starts_with(kScheme)) return std::nullopt;
  return FindOwner(call, kAccess, authorization.substr(kScheme.size()));
}

void EraseAccount(const Call& call, std::int64_t accountId) {
  call.database.Execute("DELETE FROM accounts WHERE id = ?", accountId);
}

}  // namespace Plovik::Backend
