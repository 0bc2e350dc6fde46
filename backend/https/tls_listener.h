#pragma once

#include <atomic>
#include <stop_token>
#include <thread>

#include <httplib.h>

#include "backend/https/certificate.h"
#include "backend/https/openssl.h"

namespace Plovik::Backend {

// The port and the connections of an HttpsServer; the library parses and routes the requests.
//
// Its own TLS server would not do inside a game: an idle connection wakes a hundred times a second,
// holds one of a fixed number of threads, and delays a stop until it times out.
class TlsListener final : public httplib::Server {
 public:
  static constexpr const char* kHost = "127.0.0.1";

  TlsListener(const Certificate& certificate, int port);
  ~TlsListener() override { Stop(); }

  void Start();
  void Stop();

  int port() const { return port_; }
  int connectionCount() const { return connectionCount_; }
  std::stop_token stopping() const { return stop_.get_token(); }

 private:
  void Accept();
  void Serve(socket_t socket);

  OpenSsl::Owned<SSL_CTX, SSL_CTX_free> context_;
  int port_;
  std::atomic<int> connectionCount_ = 0;
  std::stop_source stop_;
  std::thread acceptor_;
};

}  // namespace Plovik::Backend
