#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "protocol/rpc/wire/method.h"

namespace Plovik::Rpc {

// The body of a call is a row of frames: a byte of flags, a big-endian length of four bytes, and
// the payload.
inline constexpr size_t kFrameHeaderSize = 5;
inline constexpr size_t kMaxPayloadSize = 16 << 20;

enum class FrameType : unsigned char { Message = 0x00, Trailers = 0x80 };

struct Frame {
  FrameType type;
  std::string payload;
};

void AppendFrame(std::string& body, FrameType type, std::string_view payload);

// Fills in the length of the frame that begins at `start` and reaches to the end of the body.
void CloseFrame(std::string& body, size_t start);

// Writes the message straight into a new frame.
template <class T>
void AppendMessage(std::string& body, const Marshaller<T>& marshaller, const T& message) {
  const size_t start = body.size();
  AppendFrame(body, FrameType::Message, {});
  marshaller.Serialize(message, body);
  CloseFrame(body, start);
}

// Cuts a body into frames, in whatever pieces it arrives. A body that breaks the format throws an
// RpcException, an oversized frame as soon as its length is known.
class FrameReader {
 public:
  // Trailers say what headers say, and may be bound as they are.
  explicit FrameReader(size_t maxTrailersSize = kMaxPayloadSize)
      : maxTrailersSize_(maxTrailersSize) {}

  // Takes bytes from the front of `input` until a frame is whole or the input is used up.
  std::optional<Frame> Read(std::string_view& input);
  // Says that the body has ended, which it must not do inside a frame.
  void Finish() const;
  // Whether the frame that has begun, and is not whole yet, carries a message.
  bool IsInMessage() const {
    return !header_.empty() && static_cast<FrameType>(header_[0]) == FrameType::Message;
  }

 private:
  size_t maxTrailersSize_;
  std::string header_;
  std::string payload_;
};

}  // namespace Plovik::Rpc
