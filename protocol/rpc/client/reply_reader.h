#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "protocol/rpc/wire/frame.h"
#include "protocol/rpc/wire/http.h"
#include "protocol/rpc/wire/status.h"

namespace Plovik::Rpc {

// Reads the HTTP response to one call as gRPC-Web: its messages as they arrive, then its status.
// Throws an RpcException for a response that breaks the protocol.
class ReplyReader {
 public:
  // How the server ended the call.
  struct Ending {
    Status status;
    Metadata trailers;
  };

  explicit ReplyReader(std::function<void(std::string payload)> onMessage);

  // Takes the next piece of the body. Of the response, only the status and headers are looked at.
  void Feed(const HttpResponse& response, std::string_view piece);
  Ending Finish(const HttpResponse& response) const;

  bool HasTrailers() const { return trailers_.has_value(); }
  // Whether a message has begun to arrive: the call is then committed. A status before any message,
  // in the headers or in a body of one trailer frame, leaves it free to be tried again.
  bool HasBegun() const { return hasBegun_; }

 private:
  std::function<void(std::string)> onMessage_;
  FrameReader frames_{kMaxHeaderBytes};
  std::optional<Metadata> trailers_;
  size_t ignoredBytes_ = 0;
  bool hasBegun_ = false;
};

}  // namespace Plovik::Rpc
