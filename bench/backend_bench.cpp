#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include <arpa/inet.h>
#include <benchmark/benchmark.h>
#include <netinet/in.h>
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

}  // namespace
}  // namespace Plovik::Backend

BENCHMARK_MAIN();
