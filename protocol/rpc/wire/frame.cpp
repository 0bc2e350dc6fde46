#include "protocol/rpc/wire/frame.h"

#include <utility>

#include <fmt/core.h>

#include "protocol/rpc/wire/status.h"

namespace Plovik::Rpc {
namespace {

// Moves bytes from `input` to `part` until that has `size` of them, and tells whether it has.
bool Fill(std::string& part, size_t size, std::string_view& input) {
  const std::string_view taken = input.substr(0, size - part.size());
  part += taken;
  input.remove_prefix(taken.size());
  return part.size() == size;
}

}  // namespace

void AppendFrame(std::string& body, FrameType type, std::string_view payload) {
  const size_t start = body.size();
  body += static_cast<char>(type);
  body.append(kFrameHeaderSize - 1, '\0').append(payload);
  CloseFrame(body, start);
}

void CloseFrame(std::string& body, size_t start) {
  size_t length = body.size() - start - kFrameHeaderSize;
  for (size_t i = kFrameHeaderSize - 1; i > 0; --i, length >>= 8) {
    body[start + i] = static_cast<char>(length & 0xFF);
  }
}

std::optional<Frame> FrameReader::Read(std::string_view& input) {
  if (!Fill(header_, kFrameHeaderSize, input)) return std::nullopt;

  // No compression is ever offered, so its flag is as wrong as any other.
  const auto type = static_cast<FrameType>(header_[0]);
  if (type != FrameType::Message && type != FrameType::Trailers) {
    throw RpcException(StatusCode::Internal,
                       fmt::format("A frame has the unsupported flags {:#04x}.", int(type)));
  }
  size_t length = 0;
  for (size_t i = 1; i < kFrameHeaderSize; ++i) {
    length = length << 8 | static_cast<unsigned char>(header_[i]);
  }
  if (length > kMaxPayloadSize) {
    throw RpcException(
        StatusCode::ResourceExhausted,
        fmt::format("A frame of {} bytes exceeds the limit of {}.", length, kMaxPayloadSize));
  }
  if (type == FrameType::Trailers && length > maxTrailersSize_) {
    throw RpcException(StatusCode::ResourceExhausted, "The trailers are too large.");
  }

  if (!Fill(payload_, length, input)) return std::nullopt;
  header_.clear();
  return Frame{type, std::exchange(payload_, {})};
}

void FrameReader::Finish() const {
  if (!header_.empty()) throw RpcException(StatusCode::Internal, "The body ends inside a frame.");
}

}  // namespace Plovik::Rpc
