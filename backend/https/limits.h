#pragma once

#include <chrono>
#include <cstddef>

#include "protocol/rpc/wire/frame.h"

namespace Plovik::Backend {

// How much a client may ask of an HttpsServer. One that goes past a bound loses its connection
// (a body is first answered with 413), and the other clients do not notice.
struct HttpsLimits {
  // The request line and its headers.
  std::size_t headerSize = 64 << 10;
  // A larger body is read on, to twice this size, and answered with 413; past that the
  // connection is closed. One that says at its start that it is larger than that is answered with
  // 413 at once, and the connection closed.
  std::size_t bodySize = Rpc::kFrameHeaderSize + Rpc::kMaxPayloadSize;
  // Served at once. A connection beyond them closes the one that has waited longest for its
  // client, to send or to take what is sent, sooner one between two requests than one within a
  // request or its answer.
  int connections = 64;
  // From the first byte of a request to its last; for a new connection, from its start. An answer
  // has as long to be taken, from its first byte to its last.
  std::chrono::milliseconds requestTime = std::chrono::seconds(15);
  // Between two requests of a connection.
  std::chrono::milliseconds idleTime = std::chrono::seconds(120);
};

}  // namespace Plovik::Backend
