#include <fstream>
#include <iterator>

#include <gtest/gtest.h>
#include <sys/stat.h>

#include "backend/https/https_server.h"
#include "protocol/rpc/client/https_client.h"
#include "tests/protocol/support.h"

namespace Plovik::Backend {
namespace {

namespace fs = std::filesystem;
using Outcome = Rpc::HttpsClient::Outcome;

std::string Contents(const fs::path& path) {
  std::ifstream file(path);
  return {std::istreambuf_iterator<char>(file), {}};
}

TEST(Certificate, IsPrivateAndKeptWhileItIsGood) {
  const ScratchDirectory scratch;
  const fs::path directory = scratch.path() / "tls";
  const Certificate files = EnsureLocalhostCertificate(directory, std::chrono::days(10));
  EXPECT_EQ(fs::status(directory).permissions(), fs::perms::owner_all);
  EXPECT_EQ(fs::status(files.keyFile).permissions(),
            fs::perms::owner_read | fs::perms::owner_write);

  const auto isRenewed = [&] {
    const std::string before = Contents(files.certificateFile);
    return Contents(EnsureLocalhostCertificate(directory).certificateFile) != before;
  };
  EXPECT_TRUE(isRenewed()) << "near its end";
  EXPECT_FALSE(isRenewed());
  fs::rename(EnsureLocalhostCertificate(scratch.path() / "other").keyFile, files.keyFile);
  EXPECT_TRUE(isRenewed()) << "with another's key";
  fs::resize_file(files.certificateFile, 100);
  EXPECT_TRUE(isRenewed()) << "cut short";
  fs::remove(files.certificateFile);
  ASSERT_EQ(mkfifo(files.certificateFile.c_str(), S_IRUSR | S_IWUSR), 0);  // Read, it would wait.
  EnsureLocalhostCertificate(directory);
  EXPECT_TRUE(fs::is_regular_file(files.certificateFile)) << "a pipe";
}

class HttpsTest : public testing::Test {
 protected:
  HttpsTest() {
    server.Get("/data/.*", [](const Rpc::HttpRequest& request) {
      return Rpc::HttpResponse{.body = request.path};
    });
    server.Get("/broken", [](const Rpc::HttpRequest&) -> Rpc::HttpResponse {
      throw std::runtime_error("a secret");
    });
    // "/bytes/100" answers a body of 100 bytes, "/headers/100" as many headers of a kilobyte.
    server.Get("/(bytes|headers)/[0-9]+", [](const Rpc::HttpRequest& request) {
      const std::string& path = request.path;
      const std::size_t count = std::stoul(path.substr(path.rfind('/') + 1));
      if (path.starts_with("/bytes")) return Rpc::HttpResponse{.body = std::string(count, 'x')};
      Rpc::HttpResponse response;
      for (std::size_t i = 0; i < count; ++i) {
        response.headers.Add("x-long-" + std::to_string(i), std::string(1000, 'x'));
      }
      return response;
    });
    server.Post("/size", [](const Rpc::HttpRequest& request) {
      return Rpc::HttpResponse{.body = std::to_string(request.body.size())};
    });
    server.Start();
  }

  Rpc::HttpsClient::Result Get(const std::string& path) {
    return client.Send({.url = server.address() + path});
  }

  ScratchDirectory directory;
  const Certificate certificate = EnsureLocalhostCertificate(directory.path());
  HttpsServer server{certificate};
  Rpc::HttpsClient client{{.caFile = certificate.certificateFile}};
};

TEST_F(HttpsTest, AnswersGets) {
  EXPECT_EQ(Get("/data/a.json").response.body, "/data/a.json");
  EXPECT_EQ(Get("/other").response.status, 404);

  const Rpc::HttpResponse broken = Get("/broken").response;
  EXPECT_EQ(broken.status, 500);
  for (const auto& [key, value] : broken.headers) EXPECT_NE(value, "a secret") << key;
}

// Curl would read a name only up to a NUL, and trust another file than the one named.
TEST_F(HttpsTest, RefusesANameWithANul) {
  const std::string nul(1, '\0');
  EXPECT_EQ(Get(nul + "/data/a.json").outcome, Outcome::Refused);
  const std::string trusted = certificate.certificateFile.string();
  EXPECT_EQ(Rpc::HttpsClient({.caFile = trusted + nul + ".other"})
                .Send({.url = server.address() + "/data/a.json"})
                .outcome,
            Outcome::Refused);
  EXPECT_EQ(server.connectionCount(), 0);
}

TEST_F(HttpsTest, KeepsNoMoreOfAResponseThanItsBoundsAndSaysSo) {
  const struct {
    std::string path;
    Outcome outcome;
    const char* error = "";
  } kCases[] = {
      {"/bytes/" + std::to_string(16 << 20), Outcome::Completed},
      {"/bytes/" + std::to_string((16 << 20) + 1), Outcome::Failed, "The response is too large."},
      {"/headers/200", Outcome::Completed},
      {"/headers/300", Outcome::Failed, "The response's headers are too large."},
  };
  for (const auto& [path, outcome, error] : kCases) {
    const Rpc::HttpsClient::Result result = Get(path);
    EXPECT_EQ(result.outcome, outcome) << path;
    EXPECT_EQ(result.error, error) << path;
  }
}

TEST_F(HttpsTest, LimitsChunkedBodiesToo) {
  const auto post = [this](size_t size) {
    const std::string body(size, 'x');
    return client
        .Send({.url = server.address() + "/size",
               .body = body,
               .options = {.headers = {{"transfer-encoding", "chunked"}}}})
        .response;
  };
  EXPECT_EQ(post(Rpc::kMaxPayloadSize + 100).status, 413);
  EXPECT_EQ(post(100'000).body, "100000");
}

TEST_F(HttpsTest, HoldsItsPortUntilItStopsUnderAnOpenConnection) {
  EXPECT_THROW(HttpsServer(certificate, server.port()), std::runtime_error);
  EXPECT_EQ(Get("/data/").outcome, Outcome::Completed);
  server.Stop();
  EXPECT_EQ(Get("/data/").outcome, Outcome::Failed);

  HttpsServer successor(certificate, server.port());
  successor.Start();
  EXPECT_EQ(Get("/data/").response.status, 404);
}

}  // namespace
}  // namespace Plovik::Backend
