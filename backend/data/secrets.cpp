#include "backend/data/secrets.h"

#include <array>
#include <stdexcept>

#include <fmt/format.h>
#include <openssl/evp.h>
#include <openssl/rand.h>

namespace Plovik::Backend {
namespace {

using Bits256 = std::array<unsigned char, 32>;

std::string ToHex(const Bits256& bits) { return fmt::format("{:02x}", fmt::join(bits, "")); }

}  // namespace

std::string NewToken() {
  Bits256 bits;
  if (RAND_bytes(bits.data(), bits.size()) != 1) throw std::runtime_error("Cannot make a token");
  return ToHex(bits);
}

std::string Sha256(std::string_view bytes) {
  Bits256 bits;
  if (EVP_Digest(bytes.data(), bytes.size(), bits.data(), nullptr, EVP_sha256(), nullptr) != 1) {
    throw std::runtime_error("Cannot compute a hash");
  }
  return ToHex(bits);
}

}  // namespace Plovik::Backend
