#pragma once

#include <cstddef>
#include <stop_token>
#include <string>

#include "protocol/rpc/wire/metadata.h"

namespace Plovik::Rpc {

// The most that a client takes of a response's headers, and alike of the trailers at the end of
// its body, which say as much.
inline constexpr size_t kMaxHeaderBytes = 256 << 10;

// An HTTP request as a server has received it, whatever library the server uses.
struct HttpRequest {
  std::string path;
  Metadata headers;
  std::string body;
  std::stop_token cancellation;  // Set when the server stops.
};

struct HttpResponse {
  int status = 200;
  Metadata headers;
  std::string body;
};

}  // namespace Plovik::Rpc
