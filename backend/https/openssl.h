#pragma once

// The little that makes OpenSSL's C interface bearable.

#include <memory>
#include <stdexcept>
#include <string>
#include <type_traits>

#include <openssl/err.h>

namespace Plovik::Backend::OpenSsl {

template <class T, auto Free>
using Owned = std::unique_ptr<T, std::integral_constant<decltype(Free), Free>>;

// Throws `what` with OpenSSL's reason, unless the step succeeded.
inline void Check(bool succeeded, const std::string& what) {
  if (succeeded) return;
  const char* reason = ERR_reason_error_string(ERR_peek_last_error());
  ERR_clear_error();
  throw std::runtime_error(reason ? what + ": " + reason : what);
}

}  // namespace Plovik::Backend::OpenSsl
