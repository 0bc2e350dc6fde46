#include "protocol/rpc/server/service_binder.h"

#include <utility>

namespace Plovik::Rpc {

std::optional<std::string> ServerCall::Receive() {
  FrameReader frames;
  std::optional<Frame> frame = frames.Read(unreadBody);
  frames.Finish();
  if (!frame) return std::nullopt;
  if (frame->type != FrameType::Message) {
    throw RpcException(StatusCode::Internal, "A request cannot have trailers.");
  }
  return std::move(frame->payload);
}

std::string ServerCall::ReceiveOnly() {
  std::optional<std::string> payload = Receive();
  // gRPC answers a wrong number of requests as Unimplemented.
  if (!payload || Receive()) {
    throw RpcException(StatusCode::Unimplemented, "The method takes exactly one request.");
  }
  return std::move(*payload);
}

void ServerServiceDefinition::AddMethod(const MethodDescriptor& method, MethodHandler handler) {
  methods.push_back({method, std::move(handler)});
}

}  // namespace Plovik::Rpc
