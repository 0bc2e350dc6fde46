#include "protocol/rpc/server/dispatcher.h"

#include <utility>

#include "base/log.h"
#include "protocol/rpc/wire/wire_headers.h"

namespace Plovik::Rpc {
namespace {

constexpr int kUnsupportedMediaType = 415;

Deadline ReadDeadline(const Metadata& headers) {
  const auto text = headers.Get("grpc-timeout");
  if (!text) return std::nullopt;
  const auto timeout = ParseTimeout(*text);
  if (!timeout) throw RpcException(StatusCode::Internal, "The grpc-timeout header is malformed.");
  return Clock::now() + *timeout;
}

}  // namespace

void Dispatcher::AddService(const ServerServiceDefinition& service) {
  for (const auto& [method, handler] : service.methods) AddMethod(method, handler);
}

void Dispatcher::AddMethod(const MethodDescriptor& method, MethodHandler handler) {
  handlers_[method.FullName()] = std::move(handler);
}

HttpResponse Dispatcher::Dispatch(const HttpRequest& request) const {
  if (!HasGrpcWebContentType(request.headers)) return {.status = kUnsupportedMediaType};

  ServerCall call{.context = {.method = request.path,
                              .requestHeaders = request.headers,
                              .cancellation = request.cancellation},
                  .unreadBody = request.body};
  Status status;
  std::optional<std::chrono::milliseconds> retryPushback;
  try {
    Run(call);
  } catch (const RpcException& failure) {
    status = failure.status();
    retryPushback = failure.retryPushback();
  } catch (const std::exception& failure) {
    PZ::Log::Error("[Rpc] {} failed: {}", request.path, failure.what());
    status = {StatusCode::Unknown, "The handler failed."};
  }
  HttpResponse response = MakeResponse(status, std::move(call.replyBody));
  if (retryPushback) {
    response.headers.Add("grpc-retry-pushback-ms", std::to_string(retryPushback->count()));
  }
  return response;
}

void Dispatcher::Run(ServerCall& call) const {
  ServerCallContext& context = call.context;
  const auto found = handlers_.find(context.method);
  if (found == handlers_.end() || !found->second) {
    throw RpcException(StatusCode::Unimplemented, "The server has no such method.");
  }
  if (context.requestHeaders.Get("grpc-encoding").value_or("identity") != "identity") {
    throw RpcException(StatusCode::Unimplemented, "The server takes no compressed requests.");
  }
  context.deadline = ReadDeadline(context.requestHeaders);
  found->second(call);
}

HttpResponse MakeResponse(const Status& status, std::string replies) {
  HttpResponse response{.headers = {{"content-type", std::string(kContentType)},
                                    {"grpc-accept-encoding", "identity"}}};
  if (replies.empty() && status.code != StatusCode::OK) {
    // A failure before any reply goes in headers alone, which leaves the call uncommitted, so that
    // a client may try it again.
    for (const auto& [key, value] : ParseTrailers(FormatTrailers(status))) {
      response.headers.Add(key, value);
    }
    return response;
  }
  AppendFrame(replies, FrameType::Trailers, FormatTrailers(status));
  response.body = std::move(replies);
  return response;
}

}  // namespace Plovik::Rpc
