/*
 * Signs a player in without a server, from a secret kept in the store or from the digest of an ID
 * token. Each sign-in first waits in UntilReady for Initialize, then hands its token to
 * FinishSignIn, where an empty one means failure. The player's id is derived from the token, so
 * the same secret gives the same player again.
 */
#include "platform/device/player_authentication.h"

#include <QCryptographicHash>
#include <QRandomGenerator>
#include <array>

#include <fmt/format.h>

namespace PZ {
namespace {

constexpr std::string_view kSessionKey = "session";
constexpr std::size_t kPlayerIdLength = 20;

// Eight words of eight hex digits make 64 characters; the padding keeps that length, as 10 becomes
// 0000000a.
std::string NewSecret() {
  std::array<quint32, 8> words;
  QRandomGenerator::system()->generate(words.begin(), words.end());
  return fmt::format("{:08x}", fmt::join(words, ""));
}

std::string Digest(const std::string& text) {
  return QCryptographicHash::hash(text, QCryptographicHash::Sha256).toHex().toStdString();
}

}  // namespace

Routine LocalPlayerAuthentication::Initialize() {
  co_await NextFrame();
  isInitialized_ = true;
}

Routine LocalPlayerAuthentication::SignInAnonymously() {
  co_await UntilReady();
  if (!store_.Has(kSessionKey) || store_.Get(kSessionKey) == "")
    store_.Set(kSessionKey, NewSecret());
  // Read back, since a player whom the device does not remember would lose all at the next start.
  FinishSignIn(store_.Get(kSessionKey).value_or(""), "The identity cannot be stored or read.");
}

Routine LocalPlayerAuthentication::SignInWithIdToken(std::string idToken) {
  co_await UntilReady();
  FinishSignIn(idToken.empty() ? "" : Digest(idToken), "The ID token is empty.");
}

void LocalPlayerAuthentication::SignOut(bool clearCredentials) {
  // The stored secret goes even when nobody is signed in, and the next anonymous sign-in is then a
  // new player.
  if (clearCredentials) ClearSessionToken();
  if (!IsSignedIn()) return;
  accessToken_.clear();
  onSignedOut.Raise();
}

void LocalPlayerAuthentication::ClearSessionToken() { store_.Delete(kSessionKey); }

std::string LocalPlayerAuthentication::PlayerId() const {
  return IsSignedIn() ? Digest("player " + accessToken_).substr(0, kPlayerIdLength) : "";
}

Routine LocalPlayerAuthentication::UntilReady() const {
  // At least one frame passes even when all is ready, so the events never come within the call
  // that asked.
  do {
    co_await NextFrame();
  } while (!isInitialized_);
}

void LocalPlayerAuthentication::FinishSignIn(std::string accessToken,
                                             const std::string& failureWithoutOne) {
  // Set before either event, so that handlers see the new state; a failure also drops an earlier
  // player's token.
  accessToken_ = std::move(accessToken);
  if (IsSignedIn()) {
    onSignedIn.Raise();
  } else {
    onSignInFailed.Raise(failureWithoutOne);
  }
}

}  // namespace PZ
