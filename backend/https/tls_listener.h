#pragma once

#include <atomic>
#include <condition_variable>
#include <cstdint>
#include <filesystem>
#include <list>
#include <mutex>
#include <stop_token>
#include <string>
#include <thread>

#include <httplib.h>
#include <sys/types.h>

#include "backend/https/certificate.h"
#include "backend/https/limits.h"
#include "backend/https/openssl.h"

namespace Plovik::Backend {

// The port and the connections of an HttpsServer; the library parses and routes the requests.
//
// Its own TLS server would not do inside a game: an idle connection wakes a hundred times a second,
// holds one of a fixed number of threads, and delays a stop until it times out. Nor does the
// library bound what a client sends: the number of header lines, or the time that a request takes
// to arrive, so the stream here counts and times what it reads.
class TlsListener final : public httplib::Server {
 public:
  static constexpr const char* kHost = "127.0.0.1";

  TlsListener(const Certificate& certificate, int port, const HttpsLimits& limits);
  // On a unix-domain socket at that absolute path, which only those who may write to it can reach,
  // for the owner alone. A stale socket in its place is replaced, and removed again at the stop;
  // anything else there is left alone, and is a failure.
  TlsListener(const Certificate& certificate, const std::filesystem::path& socket,
              const HttpsLimits& limits);
  ~TlsListener() override;

  void Start();
  void Stop();

  // Called by a handler: the connection whose request it handles ends with the answer, and nothing
  // more of it is read.
  static void EndAfterAnswer();

  int port() const { return port_; }
  // The path by which this process reaches the socket while the listener lives; empty on a port.
  // A path too long for a socket's address is reached through the folder that holds it.
  const std::string& socketPath() const { return socketPath_; }
  int connectionCount() const { return connectionCount_; }
  std::stop_token stopping() const { return stop_.get_token(); }
  const HttpsLimits& limits() const { return limits_; }

 private:
  class Stream;
  using Clock = std::chrono::steady_clock;

  // One that is being served.
  struct Connection {
    socket_t socket = INVALID_SOCKET;
    Clock::time_point since;  // When its request or its answer began, or it began to wait for one.
    bool isIdle = false;      // Waits for a request, of which nothing has come.
    bool isWaiting = false;   // Waits for its client, to send or to take what is sent.
    bool isClosing = false;   // Was closed to make room.
  };
  using Connections = std::list<Connection>;

  TlsListener(const Certificate& certificate, const HttpsLimits& limits);
  void ListenOn(const std::filesystem::path& socket);
  void Accept();
  // Waits until a new connection may be served, closing one that waits for its client if need be.
  // False when the listener stops first.
  bool MakeRoom();
  void Serve(Connections::iterator connection);
  // A connection's state, changed under the lock; the listener may be waiting for it to change.
  void Update(Connections::iterator connection, auto change);

  OpenSsl::Owned<SSL_CTX, SSL_CTX_free> context_;
  const HttpsLimits limits_;
  int port_ = 0;
  std::string socketPath_;
  int socketFolder_ = -1;  // Open while the socket is ours to remove.
  std::string socketName_;
  ino_t socketNode_ = 0;
  std::atomic<int> connectionCount_ = 0;
  std::stop_source stop_;
  std::thread acceptor_;

  // The one that the calling thread serves.
  static thread_local Stream* served_;

  std::mutex mutex_;
  std::condition_variable_any changed_;
  std::uint64_t changeCount_ = 0;
  Connections connections_;
};

}  // namespace Plovik::Backend
