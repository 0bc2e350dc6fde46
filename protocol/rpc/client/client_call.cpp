/*
 * Narrows a call's series of replies to exactly one.
 */
#include "protocol/rpc/client/client_call.h"

#include "protocol/rpc/wire/status.h"

namespace Plovik::Rpc {

std::string ClientCall::ReceiveOnly() {
  std::optional<std::string> payload = Receive();
  if (!payload) throw RpcException(StatusCode::Internal, "The call ended without a reply.");
  // This waits for the call's end, so a failure after the first reply still throws.
  if (Receive()) throw RpcException(StatusCode::Internal, "The call gave more than one reply.");
  return std::move(*payload);
}

}  // namespace Plovik::Rpc
