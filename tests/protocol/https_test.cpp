/*
 * Runs the HTTPS server and client against each other in one process, over a local port or a Unix
 * socket, with a localhost certificate made in a scratch directory. The certificate comes first,
 * as the server presents it and the client takes the same file as its CA file. The tests cover
 * when the certificate is renewed, how requests and oversized bodies are answered or refused, and
 * how a server claims its port or socket and gives it up. The socket tests mostly construct a
 * server over something already in its place, since the constructor does the claiming and throws
 * when it cannot.
 */
#include <fstream>
#include <functional>
#include <iterator>

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

#include "backend/https/https_server.h"
#include "protocol/rpc/client/https_client.h"
#include "tests/protocol/support.h"

namespace Plovik::Backend {
namespace {

namespace fs = std::filesystem;
using Outcome = Rpc::HttpsClient::Outcome;

// A file that cannot be opened reads as empty.
std::string Contents(const fs::path& path) {
  std::ifstream file(path);
  return {std::istreambuf_iterator<char>(file), {}};
}

TEST(Certificate, IsPrivateAndKeptWhileItIsGood) {
  const ScratchDirectory scratch;
  const fs::path directory = scratch.path() / "tls";
  // Ten days is short enough to count as near the end, so the first renewal below needs no change
  // to the files.
  const Certificate files = EnsureLocalhostCertificate(directory, std::chrono::days(10));
  EXPECT_EQ(fs::status(directory).permissions(), fs::perms::owner_all);
  EXPECT_EQ(fs::status(files.keyFile).permissions(),
            fs::perms::owner_read | fs::perms::owner_write);

  // Asking for the certificate is what renews it, so each use of this both tests the present files
  // and repairs them for the next step.
  const auto isRenewed = [&] {
    const std::string before = Contents(files.certificateFile);
    return Contents(EnsureLocalhostCertificate(directory).certificateFile) != before;
  };
  EXPECT_TRUE(isRenewed()) << "near its end";
  EXPECT_FALSE(isRenewed());
  // Puts another certificate's key in place of this one's. Both files are sound by themselves and
  // only the pair does not match.
  fs::rename(EnsureLocalhostCertificate(scratch.path() / "other").keyFile, files.keyFile);
  EXPECT_TRUE(isRenewed()) << "with another's key";
  fs::resize_file(files.certificateFile, 100);
  EXPECT_TRUE(isRenewed()) << "cut short";
  fs::remove(files.certificateFile);
  ASSERT_EQ(mkfifo(files.certificateFile.c_str(), S_IRUSR | S_IWUSR), 0);  // Read, it would wait.
  // Called directly and not through isRenewed, whose reading of the old contents would itself wait
  // on the pipe.
  EnsureLocalhostCertificate(directory);
  EXPECT_TRUE(fs::is_regular_file(files.certificateFile)) << "a pipe";
}

class HttpsTest : public testing::Test {
 protected:
  // By now the members are built in the order of their declaration: directory, certificate,
  // server, client. The routes are all added before the server starts.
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
      // Takes the number after the last slash, so "/bytes/100" gives 100. The route admits digits
      // only, which is what stoul needs.
      const std::size_t count = std::stoul(path.substr(path.rfind('/') + 1));
      if (path.starts_with("/bytes")) return Rpc::HttpResponse{.body = std::string(count, 'x')};
      Rpc::HttpResponse response;
      for (std::size_t i = 0; i < count; ++i) {
        // Numbered names keep the headers distinct, each a little over 1000 bytes with its name.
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
  // Built by count, because a string made from the literal "\0" would be empty.
  const std::string nul(1, '\0');
  // The NUL directly follows the port, so a reader that stops there would see a valid address
  // without a path.
  EXPECT_EQ(Get(nul + "/data/a.json").outcome, Outcome::Refused);
  const std::string trusted = certificate.certificateFile.string();
  EXPECT_EQ(Rpc::HttpsClient({.caFile = trusted + nul + ".other"})
                .Send({.url = server.address() + "/data/a.json"})
                .outcome,
            Outcome::Refused);
  // Both were refused before anything was sent: the server has seen no connection.
  EXPECT_EQ(server.connectionCount(), 0);
}

TEST_F(HttpsTest, KeepsNoMoreOfAResponseThanItsBoundsAndSaysSo) {
  // Bodies are tested at the edge: 16 << 20 is 16777216 bytes and passes, one byte more fails. The
  // headers come to about 200 kB and 300 kB, on either side of their limit.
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
    // A chunked body does not announce its length, so the server has to count while it reads
    // instead of refusing by a header. The smaller post shows that chunked bodies as such are
    // accepted.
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
  // The port is claimed in the constructor, so a second server on it fails before any Start.
  EXPECT_THROW(HttpsServer(certificate, server.port()), std::runtime_error);
  // Leaves the client with a connection that it may use again, which Stop must not wait for.
  EXPECT_EQ(Get("/data/").outcome, Outcome::Completed);
  server.Stop();
  EXPECT_EQ(Get("/data/").outcome, Outcome::Failed);

  // The port must be free at once and is still known after the stop. The same client, whose CA
  // file fits this server too, then gets 404, as the successor has no routes.
  HttpsServer successor(certificate, server.port());
  successor.Start();
  EXPECT_EQ(Get("/data/").response.status, 404);
}

// A socket left at the path, as by a server that was killed, which no one listens on.
void LeaveADeadSocket(const fs::path& path) {
  // Bound but never listening. Closing the descriptor leaves the socket's file in place, which is
  // the state wanted here.
  const int socket = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
  sockaddr_un address = {.sun_family = AF_UNIX, .sun_path = {}};
  // Copy writes no terminator; the address is zeroed and its last byte spared, so the path ends in
  // a NUL.
  path.string().copy(address.sun_path, sizeof address.sun_path - 1);
  EXPECT_EQ(bind(socket, reinterpret_cast<const sockaddr*>(&address), sizeof address), 0) << path;
  close(socket);
}

class HttpsSocket : public testing::Test {
 protected:
  // Whether the server answers over its socket.
  bool Answers(const HttpsServer& server) {
    // A new client each time means a new connection, so an old one cannot answer for a server that
    // is gone. The path has no route, and a 404 can only come from a server that was reached.
    Rpc::HttpsClient client({.caFile = certificate.certificateFile,
                             .socketHost = "localhost",
                             .socketPath = server.socketPath()});
    return client.Send({.url = server.address() + "/none"}).response.status == 404;
  }

  void ExpectRefused(const fs::path& place, const char* why) {
    EXPECT_THAT([&] { HttpsServer(certificate, place); },
                testing::ThrowsMessage<std::runtime_error>(testing::HasSubstr(why)));
  }

  ScratchDirectory directory;
  const Certificate certificate = EnsureLocalhostCertificate(directory.path() / "tls");
  const fs::path socket = directory.path() / "server.sock";
};

// What a killed server left is taken over; anything else in its place is someone's, and stays.
TEST_F(HttpsSocket, TakesThePlaceOfADeadSocketAloneAndLeavesNothingBehind) {
  LeaveADeadSocket(socket);
  {
    HttpsServer server(certificate, socket);
    server.Start();
    EXPECT_EQ(server.address(), "https://localhost");
    EXPECT_TRUE(Answers(server));
    // A live server keeps its place, and the second check that it answers shows that the attempt
    // did not disturb it.
    ExpectRefused(socket, "another server listens on it");
    EXPECT_TRUE(Answers(server));
  }
  // Looks at the entry itself without following links, so a link whose target is gone would still
  // count as something left behind.
  EXPECT_FALSE(fs::exists(fs::symlink_status(socket))) << "removed at the stop";

  const fs::path theirs = directory.path() / "theirs";
  std::ofstream(theirs) << "theirs";
  LeaveADeadSocket(directory.path() / "other.sock");
  const struct {
    const char* name;
    std::function<void()> plant;
    const char* said;
  } planted[] = {
      {"a file", [&] { fs::copy_file(theirs, socket); }, "a file is in its place"},
      {"a link to a file", [&] { fs::create_symlink(theirs, socket); }, "a link is in its place"},
      {"a link to a dead socket",
       [&] { fs::create_symlink(directory.path() / "other.sock", socket); },
       "a link is in its place"},
      {"a folder", [&] { fs::create_directory(socket); }, "a folder is in its place"},
      // Which is not opened, or the server would wait on it without end.
      {"a pipe", [&] { ASSERT_EQ(mkfifo(socket.c_str(), S_IRUSR | S_IWUSR), 0); },
       "a pipe is in its place"},
  };
  // Each round plants one thing, expects the refusal to name it, and checks that it is still there
  // before clearing the place for the next. Removing a link takes the link and not its target.
  for (const auto& [name, plant, said] : planted) {
    plant();
    ExpectRefused(socket, said);
    EXPECT_TRUE(fs::exists(fs::symlink_status(socket))) << name;
    fs::remove(socket);
  }
  // What the links pointed to must be unharmed as well, the dead socket included: it could have
  // been replaced if found at the path itself, but not by way of a link.
  EXPECT_EQ(Contents(theirs), "theirs");
  EXPECT_EQ(fs::symlink_status(directory.path() / "other.sock").type(), fs::file_type::socket);

  {
    // Never started, yet its socket exists from construction on. The file is swapped while the
    // server lives, so its destructor finds something that is not its own and must leave it.
    const HttpsServer server(certificate, socket);
    fs::remove(socket);
    std::ofstream(socket) << "theirs";
  }
  EXPECT_EQ(Contents(socket), "theirs") << "what took the socket's place";
}

// A socket's address holds a little more than a hundred letters.
TEST_F(HttpsSocket, ServesInAFolderWhosePathIsLongerThanASocketsAddressHolds) {
  // Two names of 100 letters exceed the address together, while each stays within the 255 bytes
  // that Linux file systems commonly allow for a name.
  const fs::path folder = directory.path() / std::string(100, 'a') / std::string(100, 'b');
  fs::create_directories(folder);
  HttpsServer server(certificate, folder / "server.sock");
  server.Start();
  EXPECT_TRUE(Answers(server));
  EXPECT_EQ(fs::symlink_status(folder / "server.sock").type(), fs::file_type::socket);
  // The folder's length is no obstacle, but the socket's own name is: 200 letters do not fit in
  // the address even without the folder.
  ExpectRefused(folder / std::string(200, 'c'), "too long");
}

}  // namespace
}  // namespace Plovik::Backend
