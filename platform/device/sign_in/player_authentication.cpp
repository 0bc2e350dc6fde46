#include "platform/device/sign_in/player_authentication.h"

#include <QCryptographicHash>
#include <QRandomGenerator>
#include <algorithm>
#include <array>

#include <fmt/format.h>

#include "platform/engine/log.h"

namespace PZ {
namespace {

// The secret is the only key to the account, so it is kept twice.
constexpr std::array<std::string_view, 2> kCopies{"session", "spare"};
constexpr std::size_t kCheckDigits = 8;
constexpr std::size_t kPlayerIdLength = 20;

std::string Digest(const std::string& text) {
  return QCryptographicHash::hash(text, QCryptographicHash::Sha256).toHex().toStdString();
}

std::string CheckDigitsOf(const std::string& text) { return Digest(text).substr(0, kCheckDigits); }

std::string NewSecret() {
  std::array<quint32, 8> words;
  QRandomGenerator::system()->generate(words.begin(), words.end());
  const std::string random = fmt::format("{:08x}", fmt::join(words, ""));
  return CheckDigitsOf(random) + random;
}

bool IsIntact(const std::string& secret) {
  return secret.size() > kCheckDigits &&
         secret.starts_with(CheckDigitsOf(secret.substr(kCheckDigits)));
}

std::optional<std::string> FindIntactCopy(const Preferences& store) {
  for (const std::string_view copy : kCopies) {
    if (auto secret = store.Get(copy); secret && IsIntact(*secret)) return secret;
  }
  return std::nullopt;
}

// Makes every copy whole, from one that is or else as a new player. False, and nothing written,
// where none is intact and one cannot be read: that one may well be whole.
bool MendCopies(Preferences& store) {
  const auto isUnreadable = [&](auto copy) { return store.Has(copy) && !store.Get(copy); };
  const std::optional<std::string> intact = FindIntactCopy(store);
  if (!intact && std::ranges::any_of(kCopies, isUnreadable)) return false;

  const std::string secret = intact ? *intact : NewSecret();
  for (const std::string_view copy : kCopies) {
    if (store.Get(copy) == secret) continue;
    if (store.Has(copy)) Log::Warning("The identity file \"{}\" is damaged.", copy);
    store.Set(copy, secret);
  }
  return true;
}

}  // namespace

Routine LocalPlayerAuthentication::Initialize() {
  co_await NextFrame();
  isInitialized_ = true;
}

Routine LocalPlayerAuthentication::SignInAnonymously() {
  co_await UntilReady();
  isIdentityUnreadable_ = !MendCopies(store_);
  // Read back, since a player whom the device does not remember would lose all at the next start.
  FinishSignIn(FindIntactCopy(store_).value_or(""), isIdentityUnreadable_
                                                        ? "The identity cannot be read."
                                                        : "The identity cannot be stored.");
}

Routine LocalPlayerAuthentication::SignInWithIdToken(std::string idToken) {
  co_await UntilReady();
  isIdentityUnreadable_ = false;
  FinishSignIn(idToken.empty() ? "" : Digest(idToken), "The ID token is empty.");
}

void LocalPlayerAuthentication::SignOut(bool clearCredentials) {
  if (clearCredentials) ClearSessionToken();
  if (!IsSignedIn()) return;
  accessToken_.clear();
  onSignedOut.Raise();
}

void LocalPlayerAuthentication::ClearSessionToken() {
  for (const std::string_view copy : kCopies) store_.Delete(copy);
}

std::string LocalPlayerAuthentication::PlayerId() const {
  return IsSignedIn() ? Digest("player " + accessToken_).substr(0, kPlayerIdLength) : "";
}

Routine LocalPlayerAuthentication::UntilReady() const {
  do {
    co_await NextFrame();
  } while (!isInitialized_);
}

void LocalPlayerAuthentication::FinishSignIn(std::string accessToken,
                                             const std::string& failureWithoutOne) {
  accessToken_ = std::move(accessToken);
  if (IsSignedIn()) {
    onSignedIn.Raise();
  } else {
    onSignInFailed.Raise(failureWithoutOne);
  }
}

}  // namespace PZ
