#pragma once

#include <filesystem>
#include <functional>
#include <memory>
#include <string>

#include "backend/https/certificate.h"
#include "backend/https/limits.h"
#include "protocol/rpc/server/dispatcher.h"
#include "protocol/rpc/wire/http.h"

namespace Plovik::Backend {

class TlsListener;

// An HTTPS server on 127.0.0.1, or on a socket of this machine. Add the routes, then start it; each
// connection is served on a thread of its own, so handlers run side by side, as many as the limits
// allow.
class HttpsServer {
 public:
  using Handler = std::function<Rpc::HttpResponse(const Rpc::HttpRequest&)>;

  // Takes the port at once, a free one for 0. Throws std::runtime_error when it cannot.
  explicit HttpsServer(const Certificate& certificate, int port = 0,
                       const HttpsLimits& limits = {});
  // On a unix-domain socket at that absolute path instead, for its owner alone, whose address is
  // "https://localhost". Throws when the place is taken, but for a socket that no one listens on.
  HttpsServer(const Certificate& certificate, const std::filesystem::path& socket,
              const HttpsLimits& limits = {});
  ~HttpsServer();

  // The pattern is a regular expression for the whole path; the first route that matches answers.
  void Get(const std::string& pattern, Handler handler);
  // A body that is larger than the limit is answered with 413.
  void Post(const std::string& pattern, Handler handler);
  // Gives every POST to the dispatcher, which must outlive the server.
  void Mount(const Rpc::Dispatcher& dispatcher);

  void Start();
  // Closes the port and every connection, and waits only for the handlers that are running. A
  // server that has stopped cannot be started again.
  void Stop();

  int port() const;  // 0 on a socket.
  // The path by which this process reaches its socket, for as long as the server lives; empty on
  // a port.
  std::string socketPath() const;
  // Such as "https://127.0.0.1:50051".
  std::string address() const;
  // How many connections have been made so far.
  int connectionCount() const;

 private:
  void Prepare(const HttpsLimits& limits);

  std::unique_ptr<TlsListener> listener_;
};

}  // namespace Plovik::Backend
