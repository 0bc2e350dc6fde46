#pragma once

#include <chrono>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <stop_token>
#include <string>
#include <string_view>
#include <vector>

#include "protocol/rpc/wire/call_options.h"
#include "protocol/rpc/wire/http.h"

namespace Plovik::Rpc {

struct HttpsOptions {
  std::string caFile;  // A PEM file of certificates to trust besides the system's roots.
  // A host that is reached through the unix-domain socket at socketPath rather than by its address,
  // named as in a URL ("localhost", "localhost:8443"). Its certificate is still checked against
  // that name.
  std::string socketHost;
  std::string socketPath;
  // An exchange fails when no byte has moved for this long, whatever its deadline.
  std::chrono::milliseconds silenceLimit = std::chrono::seconds(30);
};

// Whether the text is a URL with the scheme https that a server can have: a host of no more than a
// name can hold, and a port of 1 or more if it names one. No URL holds a NUL.
bool IsHttpsUrl(const std::string& url);

// HTTPS and nothing else. The certificate and the host name are always verified, redirects are not
// followed, and connections are kept for the next request. Any number of threads may send at once.
class HttpsClient {
 public:
  struct Request {
    std::string url;
    std::optional<std::string_view> body;  // With one it is a POST, without one a GET.
    CallOptions options;
    // Takes the body piece by piece, in place of Result::response.body, which holds at most 16 MiB;
    // the response has its status and headers by then. What it throws ends the exchange and leaves
    // Send.
    std::function<void(const HttpResponse& response, std::string_view piece)> onBody;
  };

  enum class Outcome {
    Completed,  // A whole response arrived, of whatever status.
    Cancelled,
    DeadlineExceeded,
    Refused,  // The address or the headers are unfit to be sent.
    Failed,   // No connection, an untrusted certificate, a break or a silence.
  };

  struct Result {
    Outcome outcome;
    std::string error;  // For people; empty when Completed.
    HttpResponse response;
  };

  explicit HttpsClient(HttpsOptions options = {});
  ~HttpsClient();

  // Blocks until the exchange has ended.
  Result Send(const Request& request);

 private:
  class Connection;

  std::unique_ptr<Connection> TakeConnection();

  const HttpsOptions options_;
  std::mutex mutex_;
  std::vector<std::unique_ptr<Connection>> idle_;
};

}  // namespace Plovik::Rpc
