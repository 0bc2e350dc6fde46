/*
 * Runs a LocalBackend and calls it over HTTPS and RPC while its surroundings go wrong: bad
 * overrides, injected faults, a full disk, a damaged database, links in place of files. The tests
 * share the fixture's backend, client, data directory and fault. A backend holds its data
 * directory while it lives, so a test that alters the database or starts a replacement resets the
 * old one first. Refusals at the start show as exceptions from the constructor, matched by their
 * message; refusals of a call show as the status that StatusOf returns.
 */
#include <fstream>
#include <functional>
#include <future>

#include <fmt/core.h>
#include <gmock/gmock.h>
#include <nlohmann/json.hpp>
#include <sys/stat.h>
#include <unistd.h>

#include "protocol/rpc/client/https_client.h"
#include "tests/backend/full_disk.h"
#include "tests/backend/test_client.h"

namespace Plovik::Backend {
namespace {

using nlohmann::json;
using Rpc::StatusCode;

class Server : public BackendTest {
 protected:
  // The path is appended to the host as it stands, so it must begin with a slash.
  Rpc::HttpResponse Get(const std::string& path) {
    return https.Send({.url = "https://" + backend->cdnHost() + path}).response;
  }

  // The initializer reads `backend`, which belongs to the base class and so is constructed before
  // this member. The certificate file is taken once: a test that replaces the backend would need a
  // new client here.
  Rpc::HttpsClient https{{.caFile = backend->caFile()}};
};

TEST_F(Server, ServesTheThreeFilesAndNothingElse) {
  // The global configuration lies above the version folder, the other two inside it. %2F is an
  // encoded slash: decoded, that path would climb out of its folder, and it must be as unknown as
  // the database's name.
  const std::pair<const char*, int> cases[] = {
      {"/data/PRODUCT/globalConfig.json", 200},
      {"/data/PRODUCT/1_0_0/adsSettings.json", 200},
      {"/data/DEV/2_13/config.json", 200},
      {"/data/PRODUCT/config.json", 404},
      {"/data/OTHER/globalConfig.json", 404},
      {"/data/DEV/1_0_0/..%2Fdeployment.json", 404},
      {"/plovik.db", 404},
  };
  for (const auto& [path, status] : cases) EXPECT_EQ(Get(path).status, status) << path;
}

TEST_F(Server, AnOverrideChangesItsKeysAtTheNextRequest) {
  const std::string path = "/data/PRODUCT/1_0_0/config.json";
  json expected = json::parse(Get(path).body);
  EXPECT_EQ(expected["isUnderMaintenance"], false);
  EXPECT_EQ(expected["authServerAddress"], backend->address());
  EXPECT_EQ(expected["gameServerAddress"], backend->address());

  // The stream is a temporary that closes at the end of the statement, so the file is complete
  // before the next request reads it.
  std::ofstream(dataDir / "cdn/config.json") << R"({"isUnderMaintenance": true})";
  expected["isUnderMaintenance"] = true;
  // Comparing the whole document shows that the keys the override does not name keep their values.
  EXPECT_EQ(json::parse(Get(path).body), expected);

  // JSON that breaks off gives an error, not the answer without the override or the one before it.
  std::ofstream(dataDir / "cdn/config.json") << R"({"isUnderMaint)";
  EXPECT_EQ(Get(path).status, 500);

  // Nor is one read that is larger than any configuration, or a pipe, which would hold the
  // server's thread for good.
  std::ofstream(dataDir / "cdn/config.json") << R"({"a": ")" << std::string(2 << 20, 'a') << "\"}";
  // 2 << 20 is 2,097,152 letters in well-formed JSON, so the size alone is the reason for the
  // refusal.
  EXPECT_EQ(Get(path).status, 500);
  // mkfifo fails on a path that exists, so the large file has to go first.
  std::filesystem::remove(dataDir / "cdn/config.json");
  ASSERT_EQ(mkfifo((dataDir / "cdn/config.json").c_str(), S_IRUSR | S_IWUSR), 0);
  EXPECT_EQ(Get(path).status, 500);
}

TEST_F(Server, CallsThatTheClientNeverSendsStayUnimplemented) {
  client.Join("player");
  EXPECT_EQ(StatusOf([&] { client.players.SetPlayerCurrencyItem({}); }).code,
            StatusCode::Unimplemented);
  // The counterpart: a call that is implemented is answered, with a result inside its reply.
  EXPECT_EQ(client.plays.GetMainPlayReplay({}).result(), RESULT_TYPES_SUCCEEDED);
}

TEST_F(Server, AFaultDecidesWhetherTheCallIsHandled) {
  client.Join("player");
  // Both cases send this one report, so the second also shows that the failed call did not use up
  // the play.
  const EndMainPlayReq report = ReportOf(client.Start());
  const struct {
    Fault injected;
    StatusCode status;
    int clears;
  } cases[] = {
      {{Fault::Kind::kFail, StatusCode::Internal}, StatusCode::Internal, 0},
      {{Fault::Kind::kDropReply}, StatusCode::Unavailable, 1},
  };
  // The order matters. The failure comes before the call is handled and leaves 0 clears; the
  // dropped reply comes after and leaves 1. The other way round, the failure would find a clear
  // already counted.
  for (const auto& [injected, status, clears] : cases) {
    fault = injected;
    EXPECT_EQ(StatusOf([&] { client.plays.EndMainPlay(report); }).code, status);
    EXPECT_EQ(client.Amount(kClearData), clears);
  }
}

// The client can tell its player what keeps the call from being done.
TEST_F(Server, ACallThatFindsTheDiskFullSaysSoAndKeepsNothing) {
  client.Join("player");
  // Started while there is still room, so that ending the play is the call that meets the full
  // disk.
  const StartMainPlayRep play = client.Start();
  // The client goes on with the address it has, so the new backend must listen on the same port.
  const int port = backend->port();
  backend.reset();
  FullDisk disk;
  backend.emplace(
      LocalBackend::Options{.dataDir = dataDir,
                            .port = port,
                            .clock = [this] { return std::chrono::system_clock::from_time_t(now); },
                            .seed = 1});

  // Filled once the backend is up, or its start could be what runs out of space.
  disk.Fill();
  EXPECT_EQ(StatusOf([&] { client.End(play); }),
            (Rpc::Status{StatusCode::ResourceExhausted, "The server's disk is full."}));
  disk.Free();
  EXPECT_EQ(client.Amount(kClearData), 0);
  // The same report succeeds when there is room again, and the count goes from 0 to 1: the refused
  // call left nothing half done.
  EXPECT_EQ(client.End(play).result(), RESULT_TYPES_SUCCEEDED);
  EXPECT_EQ(client.Amount(kClearData), 1);
  // `disk` is a local and `backend` a member of the fixture, which outlives it; without this the
  // backend would still be running when the disk is taken away.
  backend.reset();
}

// A write that a limit on the size of a file stops is told by SQLite as a fault of input and
// output, and is as full a disk to the player: whether the database passes the limit, or already
// the journal, which is written first and may be stopped at its first byte.
TEST_F(Server, ACallThatPassesAFileSizeLimitIsToldAsAFullDisk) {
  client.Join("player");
  const std::uintmax_t size = std::filesystem::file_size(dataDir / "plovik.db");
  // With 0 no byte can be written to a file; with half the database's size, writes to its second
  // half are stopped. A database of 40,960 bytes would give a limit of 20,480.
  for (const std::uintmax_t bytes : {std::uintmax_t{0}, size / 2}) {
    const StartMainPlayRep play = client.Start();
    const int clears = client.Amount(kClearData);
    {
      // The inner block ends the limit before the calls below, one of which has to write.
      const FileSizeLimit limit(bytes);
      EXPECT_EQ(StatusOf([&] { client.End(play); }),
                (Rpc::Status{StatusCode::ResourceExhausted, "The server's disk is full."}))
          << bytes;
    }
    EXPECT_EQ(client.Amount(kClearData), clears);
    EXPECT_EQ(client.End(play).result(), RESULT_TYPES_SUCCEEDED);
    // Counted from the value read in this pass, since the clear of the first pass stays.
    EXPECT_EQ(client.Amount(kClearData), clears + 1);
  }
}

TEST_F(Server, AStalledCallHoldsUpNeitherOtherCallsNorTheEnd) {
  client.Join("player");
  const StartMainPlayRep play = client.Start();
  fault = {Fault::Kind::kStall};
  auto stalled = std::async(std::launch::async, StatusOf, [&] { client.End(play); });
  // Returns when the value is no longer kStall, which is when the backend has taken up the fault.
  // Without it, the next call could come before the stalled one.
  fault.wait({Fault::Kind::kStall});

  EXPECT_EQ(client.Amount(kClearData), 0);
  // A wait of zero seconds only asks: the call is still open after another was answered.
  EXPECT_EQ(stalled.wait_for(std::chrono::seconds(0)), std::future_status::timeout);
  // Must return although a call is still held, and that call then ends as Unavailable instead of
  // waiting for ever.
  backend.reset();
  EXPECT_EQ(stalled.get().code, StatusCode::Unavailable);
}

TEST_F(Server, ADamagedDatabaseIsReportedAndLeftAsItIs) {
  client.Join("player");
  client.Play();
  // Stopped before the file is read, so that the copy is a database at rest and each start below
  // finds the directory free.
  backend.reset();
  const std::filesystem::path file = dataDir / "plovik.db";
  const std::string sound = ReadFile(file);

  // The third case overwrites bytes 12,288 to 16,383, the fourth page of 4096 bytes, so the file
  // must be longer than 3 pages or `replace` throws. SQLite's header holds the user version in
  // bytes 60 to 63, highest first, so byte 63 is its lowest.
  constexpr std::size_t kPage = 4096;
  constexpr std::size_t kVersionByte = 63;
  const std::pair<const char*, std::string> cases[] = {
      {"no database", "This is a shopping list, and no database at all."},
      {"cut short", sound.substr(0, sound.size() / 2)},
      {"a page overwritten", std::string(sound).replace(3 * kPage, kPage, kPage, 'x')},
      {"a later version", std::string(sound).replace(kVersionByte, 1, 1, 2)},
  };
  for (const auto& [name, damaged] : cases) {
    SCOPED_TRACE(name);
    // Opening the stream empties the file, so no damage carries over from the case before.
    std::ofstream(file, std::ios::binary) << damaged;
    EXPECT_THAT([&] { LocalBackend({.dataDir = dataDir}); },
                testing::ThrowsMessage<std::exception>(testing::HasSubstr("plovik.db")));
    // EXPECT_TRUE keeps the bytes of a database out of the message when this fails.
    EXPECT_TRUE(ReadFile(file) == damaged);
  }
}

// What a link points to may be anyone's, and two servers would race each other for the certificate.
TEST_F(Server, NoFileIsWrittenThroughALinkAndADataDirectoryServesOneAtATime) {
  namespace fs = std::filesystem;
  // The fixture's backend still holds the directory.
  EXPECT_THAT([&] { LocalBackend({.dataDir = dataDir}); },
              testing::ThrowsMessage<std::exception>(testing::HasSubstr("already running")));
  backend.reset();

  const fs::path theirs = dataDir / "theirs";
  std::ofstream(theirs) << "theirs";
  for (const char* file : {"deployment.json", "tls/key.pem", "tls/certificate.pem"}) {
    // create_symlink fails where something exists, so the file of the first run is removed first.
    fs::remove(dataDir / file);
    fs::create_symlink(theirs, dataDir / file);
  }
  backend.emplace(LocalBackend::Options{.dataDir = dataDir});
  // Joining shows that the files written in place of the links work.
  TestClient(*backend).Join("player");
  for (const char* file : {"deployment.json", "tls/key.pem", "tls/certificate.pem"}) {
    EXPECT_FALSE(fs::is_symlink(dataDir / file)) << file;
  }
  EXPECT_EQ(ReadFile(theirs), "theirs");
  backend.reset();

  // The link now leads to a real database, so the link itself is the one reason to refuse it.
  fs::rename(dataDir / "plovik.db", theirs);
  const std::string database = ReadFile(theirs);
  fs::create_symlink(theirs, dataDir / "plovik.db");
  EXPECT_THAT([&] { LocalBackend({.dataDir = dataDir}); },
              testing::ThrowsMessage<std::exception>(testing::HasSubstr("symbolic link")));
  EXPECT_TRUE(ReadFile(theirs) == database);
}

// SQLite would read a journal that is there as one to roll back; this one is no file of ours.
TEST_F(Server, AJournalThatIsALinkOrNoFileIsSaidToBeSo) {
  namespace fs = std::filesystem;
  client.Join("player");
  backend.reset();
  const fs::path journal = dataDir / "plovik.db-journal";
  const fs::path theirs = dataDir / "theirs";
  std::ofstream(theirs) << "theirs";
  const std::string database = ReadFile(dataDir / "plovik.db");
  // The link to nothing is a case of its own because a check that follows links, such as
  // fs::exists, would report that no journal is there.
  const struct {
    const char* name;
    std::function<void()> make;
    const char* says;
  } cases[] = {
      {"a link", [&] { fs::create_symlink(theirs, journal); }, "is a symbolic link"},
      {"a link to nothing", [&] { fs::create_symlink(dataDir / "none", journal); },
       "is a symbolic link"},
      {"a folder", [&] { fs::create_directory(journal); }, "is not a plain file"},
      {"a pipe", [&] { ASSERT_EQ(mkfifo(journal.c_str(), S_IRUSR | S_IWUSR), 0); },
       "is not a plain file"},
  };
  for (const auto& [name, make, says] : cases) {
    SCOPED_TRACE(name);
    // fs::remove takes away a link and not its target, also an empty folder or a pipe, and does
    // nothing when the path is free, as in the first pass.
    fs::remove(journal);
    make();
    EXPECT_THAT([&] { LocalBackend({.dataDir = dataDir}); },
                testing::ThrowsMessage<std::exception>(
                    testing::HasSubstr(fmt::format("its journal {} {}", journal.string(), says))));
    EXPECT_EQ(ReadFile(theirs), "theirs");
    EXPECT_TRUE(ReadFile(dataDir / "plovik.db") == database);
  }
}

// The game's own back end: no process of another user reaches it, and it takes no port, which any
// could reach.
TEST(PrivateSocket, ServesTheOwnerOfItsDirectoryAloneAndTakesNoPort) {
  namespace fs = std::filesystem;
  const ScratchDirectory scratch;
  // Taken before the start, so that ports the test process already listens on do not count.
  const std::vector<int> ports = ListeningPorts(getpid());
  const LocalBackend backend({.dataDir = scratch.path(), .privateSocket = true, .seed = 1});
  EXPECT_EQ(ListeningPorts(getpid()), ports);
  EXPECT_EQ(backend.port(), 0);
  const fs::path socket = scratch.path() / "plovik.sock";
  EXPECT_EQ(fs::symlink_status(socket).type(), fs::file_type::socket);
  EXPECT_EQ(fs::symlink_status(socket).permissions(),
            fs::perms::owner_read | fs::perms::owner_write);
  EXPECT_EQ(fs::status(scratch.path()).permissions(), fs::perms::owner_all);
  TestClient(backend).Join("player");

  // Empty when the attempt cannot be made, which skips the rest; otherwise the error of the
  // connection, or 0.
  const std::optional<int> reached = ConnectAsNobody(socket);
  if (!reached) GTEST_SKIP() << "Only root may make a process of another user to try it with.";
  EXPECT_EQ(*reached, EACCES);
  // On a port, as plovik-backend serves, whoever reaches it is served.
  const LocalBackend server({.dataDir = scratch.path() / "server"});
  EXPECT_EQ(ConnectAsNobody(server.port()), 0);
}

}  // namespace
}  // namespace Plovik::Backend
