#include "protocol/rpc/client/reply_reader.h"

#include <utility>

#include "protocol/rpc/wire/wire_headers.h"

namespace Plovik::Rpc {
namespace {

constexpr int kHttpOk = 200;
// The most that is taken of an error page, which is read only to keep the connection.
constexpr size_t kMaxIgnoredBytes = 64 << 10;

bool HasFrames(const HttpResponse& response) {
  return response.status == kHttpOk && HasGrpcWebContentType(response.headers);
}

// The status of a response that has no frames: a failure sent in headers alone, or the answer of
// something on the way that does not speak gRPC.
Status StatusWithoutFrames(const HttpResponse& response) {
  const std::optional<Status> status = FindStatus(response.headers);
  if (status && status->code != StatusCode::OK) return *status;
  if (response.status != kHttpOk) return StatusOfHttp(response.status);
  return {StatusCode::Unknown, "The server's answer is not gRPC-Web."};
}

}  // namespace

ReplyReader::ReplyReader(std::function<void(std::string)> onMessage)
    : onMessage_(std::move(onMessage)) {}

void ReplyReader::Feed(const HttpResponse& response, std::string_view piece) {
  if (!HasFrames(response)) {
    ignoredBytes_ += piece.size();
    if (ignoredBytes_ > kMaxIgnoredBytes) throw RpcException(StatusWithoutFrames(response));
    return;
  }
  while (!piece.empty()) {
    if (trailers_) throw RpcException(StatusCode::Internal, "The body goes on after its trailers.");
    std::optional<Frame> frame = frames_.Read(piece);
    if (!frame) {
      hasBegun_ = hasBegun_ || frames_.IsInMessage();
      return;
    }
    if (frame->type == FrameType::Message) {
      hasBegun_ = true;
      onMessage_(std::move(frame->payload));
    } else {
      trailers_ = ParseTrailers(frame->payload);
    }
  }
}

ReplyReader::Ending ReplyReader::Finish(const HttpResponse& response) const {
  if (!HasFrames(response)) return {StatusWithoutFrames(response), response.headers};
  frames_.Finish();
  const Metadata& trailers = trailers_ ? *trailers_ : response.headers;
  const std::optional<Status> status = FindStatus(trailers);
  if (!status) throw RpcException(StatusCode::Internal, "The call ended without a status.");
  return {*status, trailers};
}

}  // namespace Plovik::Rpc
