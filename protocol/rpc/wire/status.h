#pragma once

#include <chrono>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>

namespace Plovik::Rpc {

// The status codes of gRPC, with their numbers on the wire.
enum class StatusCode {
  OK = 0,
  Cancelled = 1,
  Unknown = 2,
  InvalidArgument = 3,
  DeadlineExceeded = 4,
  NotFound = 5,
  AlreadyExists = 6,
  PermissionDenied = 7,
  ResourceExhausted = 8,
  FailedPrecondition = 9,
  Aborted = 10,
  OutOfRange = 11,
  Unimplemented = 12,
  Internal = 13,
  Unavailable = 14,
  DataLoss = 15,
  Unauthenticated = 16,
};

// The name of the member, such as "Unavailable".
std::string_view ToString(StatusCode code);

// How a call ended.
struct Status {
  StatusCode code = StatusCode::OK;
  std::string detail;

  bool operator==(const Status&) const = default;
};

// A call that failed. A client catches it; a server's handler throws it to answer with the status.
class RpcException : public std::runtime_error {
 public:
  explicit RpcException(Status status);
  RpcException(StatusCode code, std::string detail);
  // With the wait that the server asked for before the call is sent again.
  RpcException(Status status, std::optional<std::chrono::milliseconds> retryPushback);

  const Status& status() const { return status_; }
  StatusCode code() const { return status_.code; }
  // Negative when the server asks that the call not be sent again.
  std::optional<std::chrono::milliseconds> retryPushback() const { return retryPushback_; }

 private:
  Status status_;
  std::optional<std::chrono::milliseconds> retryPushback_;
};

}  // namespace Plovik::Rpc
