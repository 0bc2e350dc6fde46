/*
 * Sends real requests through PZCurl and PZCurlFile to an HTTPS server on this machine, then
 * checks what their callbacks reported and what reached the disk. The server answers by path, and
 * the requests are made as children of one scene object. Stepping the game until that object is
 * childless is how a test knows that the requests are over. The callbacks write to maps local to
 * the test, keyed by path or id because requests that run together may end in a different order. A
 * test must therefore finish its requests or destroy their parent before it returns.
 */
#include "app/core/curl.h"

#include <QFile>
#include <condition_variable>
#include <fstream>
#include <tuple>

#include <gmock/gmock.h>

#include "backend/https/https_server.h"
#include "tests/support/game_driver.h"

namespace PZ {
namespace {

namespace fs = std::filesystem;
using Plovik::Rpc::HttpRequest;
using Plovik::Rpc::HttpResponse;
using Code = PZCurl::eResultCode;

HttpResponse Serve(const HttpRequest& request) {
  if (request.path == "/text") return {.body = "Hello"};
  if (request.path == "/moved")
    return {.status = 302, .headers = {{"location", "/text"}}, .body = "Moved"};
  // 16 << 20 is 16,777,216, so the body is one byte more than 16 MiB.
  if (request.path == "/large") return {.body = std::string((16 << 20) + 1, 'a')};
  // A redirect to itself, which has no end unless the client stops following it.
  if (request.path == "/circle") return {.status = 302, .headers = {{"location", "/circle"}}};
  if (request.path == "/silent") {
    std::mutex mutex;
    std::unique_lock lock(mutex);
    // The condition never holds, so only the request's cancellation ends the wait. The lock is
    // local because no state is shared; the wait merely needs one.
    std::condition_variable_any().wait(lock, request.cancellation, [] { return false; });
  }
  return {.status = 404, .body = "No such page"};
}

class Curl : public testing::Test {
 protected:
  Curl() {
    server.Get("/.*", Serve);
    server.Start();
    // Set before the start, so that the game comes up with the certificate that the server shows.
    game.options.deployment.caFile = certificate.certificateFile;
    game.Start();
    parent = Create<SceneObject>(game.engine().scene());
  }

  // Counts on a request leaving its parent once it is over, whether it succeeded or failed.
  void Finish() {
    game.StepUntil([this] { return parent->childItems().isEmpty(); }, "the requests' end");
  }

  // The order of these members matters: the certificate's folder comes from the game's options,
  // and the server is built from the certificate.
  GameDriver game;
  Plovik::Backend::Certificate certificate =
      Plovik::Backend::EnsureLocalhostCertificate(game.options.dataDir / "tls");
  Plovik::Backend::HttpsServer server{certificate};
  QQuickItem* parent = nullptr;
};

TEST_F(Curl, GivesTheTextOrAnError) {
  std::map<std::string, std::string> results;
  for (const char* path : {"/text", "/moved", "/circle", "/missing", "/silent"}) {
    // The path is captured by value, since the callback runs after the loop has moved on.
    const auto note = [&results, path](Code code, const auto& text, const auto& error) {
      results[path] = fmt::format("{}|{}|{}", code == Code::Success, text, error);
    };
    PZCurl::CreateAndRun(parent, server.address() + path, note,
                         path == std::string_view("/silent") ? 1 : 20);
  }
  Finish();

  // The 404 page has a body, yet the text stays empty: a failure gives its error alone.
  const std::map<std::string, std::string> expected = {
      {"/text", "true|Hello|"},
      {"/moved", "true|Hello|"},
      {"/circle", "false||HTTP status 302"},
      {"/missing", "false||HTTP status 404"},
      {"/silent", "false||The request timed out."}};
  EXPECT_EQ(results, expected);
}

TEST_F(Curl, OnlyAWholeDownloadReachesTheFile) {
  const fs::path folder = game.options.dataDir / "downloads";
  fs::create_directory(folder);
  std::map<int, Code> results;
  const auto download = [&](int id, const char* path, const char* name) {
    PZCurlFile::CreateAndRun(parent, id, server.address() + path, folder / name,
                             [&](int done, Code code, const auto&) { results[done] = code; });
  };

  download(1, "/text", "kept");
  // The file must exist before the next download fails under the same name, or its survival would
  // prove nothing.
  Finish();
  download(2, "/missing", "kept");
  download(3, "/missing", "new");
  download(4, "/text", "no/such/folder");
  Finish();
  // This one ends with its parent, and so never calls back.
  download(5, "/silent", "kept");
  game.Step(5);
  Destroy(parent);
  game.Step(2);

  const std::map<int, Code> expected = {
      {1, Code::Success}, {2, Code::Fail}, {3, Code::Fail}, {4, Code::Fail}};
  EXPECT_EQ(results, expected);
  // Counts the whole folder, so a partial file left by a failed or abandoned download would show
  // as a second entry.
  EXPECT_EQ(std::distance(fs::directory_iterator(folder), {}), 1);
  QFile kept(folder / "kept");
  ASSERT_TRUE(kept.open(QFile::ReadOnly));
  EXPECT_EQ(kept.readAll(), "Hello");
}

TEST_F(Curl, ADownloadIsNeverWrittenThroughALinkNorLargerThanItsBound) {
  const fs::path folder = game.options.dataDir / "downloads";
  fs::create_directory(folder);
  const fs::path theirs = game.options.dataDir / "theirs";
  // The stream is a temporary, closed at the end of the statement, so the text is on disk before
  // the link is made.
  std::ofstream(theirs) << "theirs";
  fs::create_symlink(theirs, folder / "linked");
  std::map<int, Code> results;
  const std::tuple<int, const char*, const char*> kDownloads[] = {{1, "/text", "linked"},
                                                                  {2, "/large", "large"}};
  for (const auto& [id, path, name] : kDownloads) {
    PZCurlFile::CreateAndRun(parent, id, server.address() + path, folder / name,
                             [&](int done, Code code, const auto&) { results[done] = code; });
  }
  Finish();

  EXPECT_EQ(results, (std::map<int, Code>{{1, Code::Success}, {2, Code::Fail}}));
  // The download takes the place of the link itself. Had it been written through the link, the
  // text in the file behind it would have changed.
  EXPECT_FALSE(fs::is_symlink(folder / "linked"));
  EXPECT_EQ(fs::status(folder / "linked").permissions(),
            fs::perms::owner_read | fs::perms::owner_write);
  std::ifstream linked(folder / "linked");
  EXPECT_EQ(std::string(std::istreambuf_iterator<char>(linked), {}), "Hello");
  std::ifstream kept(theirs);
  EXPECT_EQ(std::string(std::istreambuf_iterator<char>(kept), {}), "theirs");
  EXPECT_FALSE(fs::exists(folder / "large"));
}

}  // namespace
}  // namespace PZ
