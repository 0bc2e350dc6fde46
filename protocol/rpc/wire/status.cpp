#include "protocol/rpc/wire/status.h"

#include <array>
#include <utility>

namespace Plovik::Rpc {

std::string_view ToString(StatusCode code) {
  static constexpr auto kNames = std::to_array<std::string_view>(
      {"OK", "Cancelled", "Unknown", "InvalidArgument", "DeadlineExceeded", "NotFound",
       "AlreadyExists", "PermissionDenied", "ResourceExhausted", "FailedPrecondition", "Aborted",
       "OutOfRange", "Unimplemented", "Internal", "Unavailable", "DataLoss", "Unauthenticated"});
  const auto index = static_cast<size_t>(code);
  return index < kNames.size() ? kNames[index] : "Unknown";
}

RpcException::RpcException(Status status)
    : std::runtime_error(std::string(ToString(status.code)) +
                         (status.detail.empty() ? "" : ": " + status.detail)),
      status_(std::move(status)) {}

RpcException::RpcException(StatusCode code, std::string detail)
    : RpcException(Status{code, std::move(detail)}) {}

RpcException::RpcException(Status status, std::optional<std::chrono::milliseconds> retryPushback)
    : RpcException(std::move(status)) {
  retryPushback_ = retryPushback;
}

}  // namespace Plovik::Rpc
