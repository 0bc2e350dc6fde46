#pragma once

#include <chrono>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "backend/https/limits.h"
#include "protocol/rpc/wire/status.h"

namespace Plovik::Backend {

// What goes wrong with one request, to try a client against.
struct Fault {
  enum class Kind {
    kNone,
    kFail,       // Not handled; the client gets `status`.
    kDropReply,  // Handled and stored, but the client gets `status` in place of the reply.
    kStall,      // Not handled, and not answered while the back end runs.
  };

  Kind kind = Kind::kNone;
  Rpc::StatusCode status = Rpc::StatusCode::Unavailable;  // A GET fails with HTTP 503 instead.
};

// The content-delivery host and both servers, on one HTTPS port of 127.0.0.1 or on a private
// socket. It serves on threads of its own for as long as it lives.
class LocalBackend {
 public:
  // The three functions are called on the server's threads.
  struct Options {
    // Made if need be. Holds plovik.db, tls/, deployment.json and the overrides in cdn/.
    std::filesystem::path dataDir;
    int port = 0;  // 0 takes a free one.
    // Serves on the unix-domain socket plovik.sock in dataDir in place of a port, so that no
    // process of another user can reach it: the directory is its owner's alone.
    bool privateSocket = false;
    std::function<std::chrono::system_clock::time_point()> clock = std::chrono::system_clock::now;
    std::optional<std::uint64_t> seed;  // Of the puzzles dealt and the prizes drawn.
    // Asked before each request, with a path such as "/plovik.StagePlayService/EndMainPlay". It may
    // block to hold the request back, but must return before the back end is destroyed.
    std::function<Fault(const std::string& path)> faults;
    // May change the body of each answer as it leaves, a file's or a call's whole gRPC-Web frames.
    std::function<void(const std::string& path, std::string& body)> replies;
    // What its clients may ask of it. The largest request of the game takes some kilobytes, and
    // the game keeps a few connections.
    HttpsLimits limits{.bodySize = 1 << 20, .connections = 32};
  };

  // Throws a std::exception whose text says what is wrong, such as a damaged database.
  explicit LocalBackend(Options options);
  ~LocalBackend();

  int port() const;  // 0 on the private socket.
  // The path by which this process reaches the private socket; empty on a port.
  std::string socketPath() const;
  // Such as "localhost:50051", or "localhost" on the private socket.
  std::string cdnHost() const;
  // Such as "https://localhost:50051".
  std::string address() const;
  // The certificate that a client must trust.
  std::filesystem::path caFile() const;

 private:
  class Server;

  std::unique_ptr<Server> server_;
};

}  // namespace Plovik::Backend
