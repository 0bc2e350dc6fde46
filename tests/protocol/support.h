#pragma once

#include <filesystem>
#include <functional>
#include <optional>
#include <ostream>
#include <string>
#include <string_view>
#include <vector>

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

// What a process of the user nobody meets as it connects to the unix-domain socket at that path,
// or to the port of 127.0.0.1: 0 when it connects, or else the errno. Nothing where this process
// may make no process of another user, as only root may.
std::optional<int> ConnectAsNobody(const std::filesystem::path& socket);
std::optional<int> ConnectAsNobody(int port);

// The TCP ports on which the process listens.
std::vector<int> ListeningPorts(int process);

namespace Rpc {

inline void PrintTo(StatusCode code, std::ostream* out) { *out << ToString(code); }
inline void PrintTo(const Status& status, std::ostream* out) {
  *out << RpcException(status).what();
}

}  // namespace Rpc
}  // namespace Plovik
