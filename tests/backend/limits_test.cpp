#include <chrono>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

#include <arpa/inet.h>
#include <gtest/gtest.h>
#include <netinet/in.h>
#include <openssl/ssl.h>
#include <sys/socket.h>
#include <unistd.h>

#include "backend/local_backend.h"
#include "base/private_files.h"
#include "protocol/rpc/client/https_client.h"
#include "tests/protocol/support.h"

namespace Plovik::Backend {
namespace {

using namespace std::chrono_literals;
using Clock = std::chrono::steady_clock;

constexpr std::string_view kFile = "/data/PRODUCT/globalConfig.json";

// A client that sends whatever it likes over TLS, and trusts any certificate.
class RawClient {
 public:
  // A small receive buffer makes a client that reads slowly hold the server's writes back.
  explicit RawClient(int port, std::optional<int> receiveBuffer = std::nullopt) {
    if (receiveBuffer) {
      setsockopt(socket_, SOL_SOCKET, SO_RCVBUF, &*receiveBuffer, sizeof *receiveBuffer);
    }
    const sockaddr_in address = {.sin_family = AF_INET,
                                 .sin_port = htons(static_cast<std::uint16_t>(port)),
                                 .sin_addr = {.s_addr = htonl(INADDR_LOOPBACK)},
                                 .sin_zero = {}};
    const timeval patience = {.tv_sec = 5, .tv_usec = 0};  // No step of a test waits longer.
    setsockopt(socket_, SOL_SOCKET, SO_SNDTIMEO, &patience, sizeof patience);
    setsockopt(socket_, SOL_SOCKET, SO_RCVTIMEO, &patience, sizeof patience);
    SSL_set_fd(tls_.get(), socket_);
    isOpen_ = connect(socket_, reinterpret_cast<const sockaddr*>(&address), sizeof address) == 0 &&
              SSL_connect(tls_.get()) == 1;
  }
  RawClient(const RawClient&) = delete;
  ~RawClient() { close(socket_); }

  // False once the server has closed the connection.
  bool Send(std::string_view bytes) {
    size_t count = 0;
    isOpen_ = isOpen_ && SSL_write_ex(tls_.get(), bytes.data(), bytes.size(), &count) == 1;
    return isOpen_;
  }

  // Reads what comes until the server closes the connection, for at most that long.
  bool ClosesWithin(Clock::duration time) {
    const auto deadline = Clock::now() + time;
    while (isOpen_) {
      const auto left =
          std::chrono::duration_cast<std::chrono::microseconds>(deadline - Clock::now());
      if (left.count() <= 0) break;
      const timeval wait = {.tv_sec = left.count() / 1'000'000,
                            .tv_usec = left.count() % 1'000'000};
      setsockopt(socket_, SOL_SOCKET, SO_RCVTIMEO, &wait, sizeof wait);
      char buffer[4096];
      size_t count = 0;
      errno = 0;
      if (SSL_read_ex(tls_.get(), buffer, sizeof buffer, &count) == 1) {
        received += std::string_view(buffer, count);
      } else {
        isOpen_ = errno == EAGAIN;
        if (isOpen_) break;
      }
    }
    return !isOpen_;
  }

  // Takes what comes a little at a time, as a client on a slow line would, until the server closes
  // the connection, for at most that long.
  bool ClosesWhileTakenSlowlyWithin(Clock::duration time) {
    constexpr auto kPace = 20ms;  // The client's, for a few kilobytes.
    const auto deadline = Clock::now() + time;
    while (isOpen_ && Clock::now() < deadline) {
      char buffer[4096];
      size_t count = 0;
      isOpen_ = SSL_read_ex(tls_.get(), buffer, sizeof buffer, &count) == 1;
      std::this_thread::sleep_for(kPace);
    }
    return !isOpen_;
  }

  std::string received;

 private:
  const int socket_ = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
  static SSL_CTX* Context() {
    static SSL_CTX* const context = SSL_CTX_new(TLS_client_method());
    return context;
  }

  const std::unique_ptr<SSL, decltype(&SSL_free)> tls_{SSL_new(Context()), SSL_free};
  bool isOpen_ = false;
};

size_t ThreadCount() {
  const std::filesystem::directory_iterator tasks("/proc/self/task");
  return static_cast<size_t>(std::distance(begin(tasks), end(tasks)));
}

// A back end with small bounds, and a client that makes the calls of a game.
class Limits : public testing::Test {
 protected:
  void Start(const HttpsLimits& limits) {
    backend.emplace(LocalBackend::Options{.dataDir = scratch.path(), .seed = 1, .limits = limits});
    https.emplace(Rpc::HttpsOptions{.caFile = backend->caFile()});
  }

  // A call of the game, which must not wait for the bounds: the bounds' times are longer.
  int Fetch() {
    const std::string url = "https://" + backend->cdnHost() + std::string(kFile);
    return https->Send({.url = url, .options = {.deadline = Rpc::DeadlineAfter(5s)}})
        .response.status;
  }

  std::string Request(std::string_view path = kFile) {
    return "GET " + std::string(path) + " HTTP/1.1\r\nHost: localhost\r\n";
  }

  // Makes the file's answer nearly a megabyte, more than the buffers of a connection hold.
  void MakeTheFileLarge() {
    PZ::WriteWholeFile(scratch.path() / "cdn/globalConfig.json",
                       R"({"padding": ")" + std::string(900 << 10, 'a') + R"("})");
  }

  const ScratchDirectory scratch;
  std::optional<LocalBackend> backend;
  std::optional<Rpc::HttpsClient> https;
};

TEST_F(Limits, EndAConnectionThatSendsTooMuch) {
  constexpr size_t kHeaders = 4096;
  constexpr size_t kBody = 16 << 10;
  Start({.headerSize = kHeaders, .bodySize = kBody, .connections = 4});
  const std::string line(100, 'a');
  const std::string post =
      "POST /plovik.AuthService/SignInWithGuestMode HTTP/1.1\r\nHost: localhost\r\n"
      "Content-Type: application/grpc-web+proto\r\n";

  const struct {
    const char* name;
    std::string start;
    std::string part;  // Sent again and again, far past the bound.
  } cases[] = {
      {"header lines without end", Request(), "X-Padding: " + line + "\r\n"},
      {"one endless header line", Request() + "X-Padding: ", line},
      {"an endless path", "GET /", line},
      {"a body longer than it says", post + "Content-Length: 20000000\r\n\r\n", line},
      {"a chunk without end", post + "Transfer-Encoding: chunked\r\n\r\n10000000\r\n", line},
  };
  for (const auto& [name, start, part] : cases) {
    RawClient client(backend->port());
    bool isSending = client.Send(start);
    for (size_t sent = 0; isSending && sent < 4 * (kHeaders + 2 * kBody); sent += part.size()) {
      isSending = client.Send(part);
    }
    EXPECT_TRUE(client.ClosesWithin(5s)) << name;
    EXPECT_EQ(Fetch(), 200) << name;
  }

  const std::string body(kBody + 1, '\0');
  const Rpc::HttpsClient::Result tooLarge =
      https->Send({.url = backend->address() + "/plovik.AuthService/SignInWithGuestMode",
                   .body = body,
                   .options = {.headers = {{"content-type", "application/grpc-web+proto"}}}});
  EXPECT_EQ(tooLarge.response.status, 413) << "a body a little too large is told so";
}

// What the library cannot read, or would wait for long, is answered before the bounds of time.
TEST_F(Limits, AnswerAtOnceABodyOfNoLengthOrOfOneFarTooLong) {
  constexpr size_t kBody = 16 << 10;
  Start({.bodySize = kBody, .requestTime = 60s, .idleTime = 60s});
  const struct {
    std::string length;
    const char* status;
  } cases[] = {
      {"-5", "400"},
      {"12abc", "400"},
      {"+5", "400"},
      {"5\r\nContent-Length: 6", "400"},
      {"1000000000000000000", "413"},
      {"100000000000000000000000", "413"},
      {std::to_string(2 * kBody + 1), "413"},
  };
  for (const auto& [length, status] : cases) {
    for (const char* method : {"POST /plovik.AuthService/SignInWithGuestMode", "GET /"}) {
      RawClient client(backend->port());
      client.Send(std::string(method) +
                  " HTTP/1.1\r\nHost: localhost\r\nContent-Length: " + length + "\r\n\r\n");
      EXPECT_TRUE(client.ClosesWithin(5s)) << method << " " << length;
      EXPECT_EQ(client.received.find(std::string("HTTP/1.1 ") + status), 0)
          << method << " " << length << ": " << client.received.substr(0, 20);
    }
  }
  EXPECT_EQ(Fetch(), 200);
}

TEST_F(Limits, GiveARequestLittleTimeToArriveAndAConnectionMoreBetweenRequests) {
  Start({.requestTime = 500ms, .idleTime = 60s});
  const std::string request = Request() + "\r\n";
  // How many letters of the request a client sends, one at a time, before it is closed.
  const auto sendSlowly = [&](RawClient& client) {
    size_t sent = 0;
    while (sent < request.size() && client.Send(request.substr(sent++, 1)) &&
           !client.ClosesWithin(100ms)) {
    }
    return sent;
  };

  RawClient silent(backend->port());
  EXPECT_TRUE(silent.ClosesWithin(5s)) << "a connection that never asks";
  RawClient slow(backend->port());
  EXPECT_LT(sendSlowly(slow), request.size());

  RawClient kept(backend->port());
  for (int i = 0; i < 2; ++i) {
    EXPECT_TRUE(kept.Send(request));
    EXPECT_FALSE(kept.ClosesWithin(1s)) << "between requests " << i << " and " << i + 1;
    EXPECT_EQ(kept.received.find("HTTP/1.1 200"), 0) << i;
    kept.received.clear();
  }
  EXPECT_LT(sendSlowly(kept), request.size()) << "the third request";
  EXPECT_TRUE(kept.ClosesWithin(5s));
}

TEST_F(Limits, ServeFewConnectionsAtOnceAndMakeRoomForTheNewest) {
  constexpr int kServed = 4;
  Start({.connections = kServed, .requestTime = 60s, .idleTime = 60s});
  EXPECT_EQ(Fetch(), 200);
  const size_t threads = ThreadCount();

  std::vector<std::unique_ptr<RawClient>> clients;
  for (int i = 0; i < 5 * kServed; ++i) {
    auto& client = clients.emplace_back(std::make_unique<RawClient>(backend->port()));
    // Some wait between requests, some within one, some have sent nothing.
    if (i % 3 == 0) client->Send(Request() + "\r\n");
    if (i % 3 == 1) client->Send(Request());
  }
  EXPECT_EQ(Fetch(), 200);
  EXPECT_LE(ThreadCount(), threads + kServed);

  size_t closed = 0;
  for (const auto& client : clients) closed += client->ClosesWithin(100ms) ? 1 : 0;
  EXPECT_GE(closed, clients.size() - kServed) << "the oldest made room";
}

// A client that sends request after request and takes the answers a trickle at a time, or not at
// all, holds a connection for as long as it likes unless its answers have a bound, and holds
// every slot unless such connections give way too.
TEST_F(Limits, GiveAnAnswerLittleTimeToBeTakenAndMakeRoomFromThoseWhoTakeThemSlowly) {
  constexpr int kServed = 4;
  constexpr int kSmallBuffer = 2048;
  Start({.connections = kServed, .requestTime = 1s, .idleTime = 60s});
  MakeTheFileLarge();
  // Far more than the buffers of a connection hold, however large the system lets them grow.
  std::string requests;
  for (int i = 0; i < 32; ++i) requests += Request() + "\r\n";

  RawClient slow(backend->port(), kSmallBuffer);
  EXPECT_TRUE(slow.Send(requests));
  EXPECT_TRUE(slow.ClosesWhileTakenSlowlyWithin(5s)) << "a trickle of answers";

  backend.reset();
  Start({.connections = kServed, .requestTime = 60s, .idleTime = 60s});
  MakeTheFileLarge();
  std::vector<std::unique_ptr<RawClient>> clients;
  for (int i = 0; i < 2 * kServed; ++i) {
    auto& client = clients.emplace_back(std::make_unique<RawClient>(backend->port(), kSmallBuffer));
    EXPECT_TRUE(client->Send(requests)) << i;
  }
  EXPECT_EQ(Fetch(), 200);
  size_t closed = 0;
  for (const auto& client : clients) closed += client->ClosesWithin(100ms) ? 1 : 0;
  EXPECT_GE(closed, clients.size() - kServed) << "the oldest made room";
}

}  // namespace
}  // namespace Plovik::Backend
