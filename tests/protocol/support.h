#pragma once

#include <filesystem>
#include <functional>
#include <ostream>
#include <string>
#include <string_view>

#include "protocol/rpc/wire/frame.h"
#include "protocol/rpc/wire/status.h"

namespace Plovik {

// "08 01" gives those two bytes, and back.
std::string FromHex(std::string_view hex);
std::string ToHex(std::string_view bytes);

std::string MessageFrame(std::string_view payload);
std::string TrailerFrame(std::string_view text);

// The status that the action throws, or OK.
Rpc::Status StatusOf(const std::function<void()>& action);

// A new directory that is removed with all that it holds.
class ScratchDirectory {
 public:
  ScratchDirectory();
  ScratchDirectory(const ScratchDirectory&) = delete;
  ~ScratchDirectory() { std::filesystem::remove_all(path_); }

  const std::filesystem::path& path() const { return path_; }

 private:
  std::filesystem::path path_;
};

namespace Rpc {

inline void PrintTo(StatusCode code, std::ostream* out) { *out << ToString(code); }
inline void PrintTo(const Status& status, std::ostream* out) {
  *out << RpcException(status).what();
}

}  // namespace Rpc
}  // namespace Plovik
