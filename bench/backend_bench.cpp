#include <atomic>
#include <cerrno>
#include <chrono>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <optional>
#include <stop_token>
#include <string>
#include <thread>
#include <vector>

#include <arpa/inet.h>
#include <benchmark/benchmark.h>
#include <netinet/in.h>
#include <openssl/ssl.h>
#include <sys/socket.h>
#include <unistd.h>

#include "backend/local_backend.h"
#include "protocol/rpc/client/https_client.h"

namespace Plovik::Backend {
namespace {

namespace fs = std::filesystem;

// A line of /proc/self/status, such as VmRSS or Threads, as a number.
double Status(const std::string& key) {
  std::ifstream status("/proc/self/status");
  for (std::string line; std::getline(status, line);) {
    if (line.starts_with(key + ":")) return std::atof(line.c_str() + key.size() + 1);
  }
  return 0;
}

// Connections to the port that never say a word, not even to shake hands.
std::vector<int> HoldIdle(int port, int count) {
  const sockaddr_in address = {.sin_family = AF_INET,
                               .sin_port = htons(static_cast<std::uint16_t>(port)),
                               .sin_addr = {.s_addr = htonl(INADDR_LOOPBACK)},
                               .sin_zero = {}};
  std::vector<int> sockets;
  for (int i = 0; i < count; ++i) {
    const int socket = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (connect(socket, reinterpret_cast<const sockaddr*>(&address), sizeof address) != 0) {
      close(socket);
      break;
    }
    sockets.push_back(socket);
  }
  return sockets;
}

// A call of the game to the local back end, while as many idle connections as the argument are
// held open, far more than it serves at once.
void ACallBesideIdleConnections(benchmark::State& state) {
  char scratch[] = "/tmp/plovik-bench-XXXXXX";
  const fs::path dataDir = mkdtemp(scratch);
  {
    const LocalBackend backend({.dataDir = dataDir});
    Rpc::HttpsClient client({.caFile = backend.caFile()});
    const std::string url = "https://" + backend.cdnHost() + "/data/PRODUCT/globalConfig.json";
    const std::vector<int> idle = HoldIdle(backend.port(), static_cast<int>(state.range(0)));
    for (auto _ : state) {
      if (client.Send({.url = url}).response.status != 200) state.SkipWithError("A call failed");
    }
    state.counters["held"] = static_cast<double>(idle.size());
    state.counters["threads"] = Status("Threads");
    state.counters["rss_MiB"] = Status("VmRSS") / 1024;
    for (const int socket : idle) close(socket);
  }
  fs::remove_all(dataDir);
}
BENCHMARK(ACallBesideIdleConnections)->Arg(0)->Arg(1000)->Arg(10000)->Unit(benchmark::kMillisecond);

// A client that asks for a file again and again, without waiting for the answers, and takes them a
// hundred bytes at a time, five times a second, through a receive buffer of 2 KB. When the server
// closes its connection, it makes another.
class SlowReader {
 public:
  explicit SlowReader(int port)
      : thread_([this, port](std::stop_token stop) {
          while (!stop.stop_requested()) {
            Hold(port, stop);
            ++connections_;
          }
        }) {}

  int connections() const { return connections_; }

 private:
  static SSL_CTX* Context() {
    static SSL_CTX* const context = SSL_CTX_new(TLS_client_method());  // Trusts any certificate.
    return context;
  }

  static void Hold(int port, const std::stop_token& stop) {
    constexpr int kReceiveBuffer = 2048;
    constexpr auto kPace = std::chrono::milliseconds(200);
    // The largest of the files, ten at a time.
    static const std::string kRequests = [] {
      std::string requests;
      for (int i = 0; i < 10; ++i) {
        requests += "GET /data/PRODUCT/1_0_0/config.json HTTP/1.1\r\nHost: localhost\r\n\r\n";
      }
      return requests;
    }();
    const int socket = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    setsockopt(socket, SOL_SOCKET, SO_RCVBUF, &kReceiveBuffer, sizeof kReceiveBuffer);
    // A write that does not go through in that time is tried again later, with the same bytes.
    const timeval patience = {.tv_sec = 0, .tv_usec = 100'000};
    setsockopt(socket, SOL_SOCKET, SO_RCVTIMEO, &patience, sizeof patience);
    setsockopt(socket, SOL_SOCKET, SO_SNDTIMEO, &patience, sizeof patience);
    const sockaddr_in address = {.sin_family = AF_INET,
                                 .sin_port = htons(static_cast<std::uint16_t>(port)),
                                 .sin_addr = {.s_addr = htonl(INADDR_LOOPBACK)},
                                 .sin_zero = {}};
    SSL* const tls = SSL_new(Context());
    SSL_set_fd(tls, socket);
    const auto goesOn = [&](int done) {
      const int error = SSL_get_error(tls, done);
      return done == 1 || error == SSL_ERROR_WANT_READ || error == SSL_ERROR_WANT_WRITE;
    };
    bool isOpen =
        connect(socket, reinterpret_cast<const sockaddr*>(&address), sizeof address) == 0 &&
        SSL_connect(tls) == 1;
    // As many requests as the connection takes at first, then more as the answers are taken.
    size_t count = 0;
    while (isOpen && SSL_write_ex(tls, kRequests.data(), kRequests.size(), &count) == 1) {
    }
    while (isOpen && !stop.stop_requested()) {
      char buffer[100];
      isOpen = goesOn(SSL_write_ex(tls, kRequests.data(), kRequests.size(), &count)) &&
               goesOn(SSL_read_ex(tls, buffer, sizeof buffer, &count));
      std::this_thread::sleep_for(kPace);
    }
    SSL_free(tls);
    close(socket);
  }

  std::atomic<int> connections_ = 0;
  std::jthread thread_;  // Last, so that it stops before the rest goes.
};

// A call of the game to the local back end, while as many slow readers as the first argument hold
// on, more than the connections that it serves at once; on a connection kept from the call before,
// or with the second argument 1 on a new one, as a sign-in makes.
void ACallBesideSlowReaders(benchmark::State& state) {
  using namespace std::chrono_literals;
  char scratch[] = "/tmp/plovik-bench-XXXXXX";
  const fs::path dataDir = mkdtemp(scratch);
  {
    const LocalBackend backend({.dataDir = dataDir});
    std::optional<Rpc::HttpsClient> client;
    const std::string url = "https://" + backend.cdnHost() + "/data/PRODUCT/globalConfig.json";
    std::vector<std::unique_ptr<SlowReader>> readers;
    for (int i = 0; i < state.range(0); ++i) {
      readers.push_back(std::make_unique<SlowReader>(backend.port()));
    }
    std::this_thread::sleep_for(2s);  // Until they hold every connection that is served.
    for (auto _ : state) {
      if (!client || state.range(1) == 1)
        client.emplace(Rpc::HttpsOptions{.caFile = backend.caFile()});
      const Rpc::HttpsClient::Result result =
          client->Send({.url = url, .options = {.deadline = Rpc::DeadlineAfter(30s)}});
      if (result.response.status != 200) state.SkipWithError(result.error.c_str());
    }
    int connections = 0;
    for (const auto& reader : readers) connections += reader->connections();
    state.counters["readers"] = static_cast<double>(readers.size());
    state.counters["their_connections"] = connections;
    readers.clear();
  }
  fs::remove_all(dataDir);
}
BENCHMARK(ACallBesideSlowReaders)
    ->ArgsProduct({{0, 40}, {0, 1}})
    ->ArgNames({"readers", "new"})
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();

}  // namespace
}  // namespace Plovik::Backend

BENCHMARK_MAIN();
