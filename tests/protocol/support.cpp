#include "tests/protocol/support.h"

#include <cstdlib>
#include <sstream>

#include <fmt/core.h>

namespace Plovik {
namespace {

std::string MakeFrame(Rpc::FrameType type, std::string_view payload) {
  std::string frame;
  Rpc::AppendFrame(frame, type, payload);
  return frame;
}

}  // namespace

std::string FromHex(std::string_view hex) {
  std::istringstream input{std::string(hex)};
  std::string bytes;
  for (int byte = 0; input >> std::hex >> byte;) bytes += static_cast<char>(byte);
  return bytes;
}

std::string ToHex(std::string_view bytes) {
  std::string hex;
  for (const unsigned char byte : bytes)
    hex += fmt::format("{}{:02X}", hex.empty() ? "" : " ", byte);
  return hex;
}

std::string MessageFrame(std::string_view payload) {
  return MakeFrame(Rpc::FrameType::Message, payload);
}

std::string TrailerFrame(std::string_view text) {
  return MakeFrame(Rpc::FrameType::Trailers, text);
}

Rpc::Status StatusOf(const std::function<void()>& action) {
  try {
    action();
    return {};
  } catch (const Rpc::RpcException& failure) {
    return failure.status();
  }
}

ScratchDirectory::ScratchDirectory() {
  std::string pattern = std::filesystem::temp_directory_path() / "plovik-XXXXXX";
  if (!mkdtemp(pattern.data())) throw std::runtime_error("Cannot make " + pattern);
  path_ = pattern;
}

}  // namespace Plovik
