#include <array>
#include <csignal>
#include <cstdio>
#include <fstream>
#include <random>
#include <thread>

#include <gmock/gmock.h>
#include <sys/wait.h>

#include "app/core/manager.h"
#include "app/core/storage/pref_store.h"
#include "app/game/server_config_control.h"
#include "app/online/account_control.h"
#include "tests/game/holdings.h"
#include "tests/protocol/support.h"
#include "tests/support/robot.h"

namespace PZ {
namespace {

namespace fs = std::filesystem;

std::string ReadFile(const fs::path& file) {
  std::ifstream in(file, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), {}};
}

void WriteFile(const fs::path& file, std::string_view text) {
  std::ofstream(file, std::ios::binary) << text;
}

// The environment in which the game runs unseen and unheard.
constexpr std::string_view kUnseen =
    "QT_QPA_PLATFORM=offscreen QT_QUICK_BACKEND=software SDL_AUDIODRIVER=dummy";
constexpr std::string_view kGame = "'" PLOVIK_BINARY_DIR "/bin/plovik'";

struct Ended {
  int status = -1;  // Also for a death by a signal.
  std::string output;
};

// Runs a shell's command to its end, with its standard error in its output.
Ended RunToEnd(const std::string& command) {
  std::FILE* const run = popen((command + " 2>&1").c_str(), "r");
  if (!run) throw std::runtime_error("Cannot run " + command);
  Ended ended;
  std::array<char, 4096> buffer{};
  for (std::size_t read = 0; (read = std::fread(buffer.data(), 1, buffer.size(), run)) > 0;) {
    ended.output.append(buffer.data(), read);
  }
  const int status = pclose(run);
  if (WIFEXITED(status)) ended.status = WEXITSTATUS(status);
  return ended;
}

// A run of the game program on a data directory, unseen and unheard, with its own back end.
class GameProcess {
 public:
  explicit GameProcess(const fs::path& dataDir)
      : output_(dataDir.parent_path() / "program.log"),
        run_(popen(fmt::format("echo $$; {} exec {} --data-dir '{}' >'{}' 2>&1", kUnseen, kGame,
                               dataDir.string(), output_.string())
                       .c_str(),
                   "r")) {
    if (!run_ || std::fscanf(run_, "%d", &id_) != 1)
      throw std::runtime_error("Cannot start plovik.");
  }
  ~GameProcess() {
    if (run_) End(SIGKILL);
  }

  // Sends the signal, unless it is 0, and tells the exit status; -1 for a death by a signal.
  int End(int signal = 0) {
    if (signal != 0) kill(id_, signal);
    const int status = pclose(std::exchange(run_, nullptr));
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  }
  std::string Output() const { return ReadFile(output_); }
  pid_t id() const { return id_; }

 private:
  fs::path output_;
  std::FILE* run_;
  pid_t id_ = 0;
};

// The game and its back end share a data directory laid out as the program's, which the program
// then opens on its own.
class DataDir : public testing::Test {
 protected:
  DataDir() { game.drawInterval = 10; }

  // Who the player is, what they have once it is all in the back end, and a choice of their own.
  struct Answered {
    std::int64_t playerId = 0;
    Holdings holdings;
    bool bgmOn = true;
  };
  Answered Note() {
    return {PZManager::account().playerId, ExpectTrueHoldings(game),
            PZPrefStore::GetObject<PZSoundPref>().bgmOn};
  }
  // Starts the game again, and sees that it has all that it had; the records too, unless damaged.
  void ExpectKept(const Answered& before, bool recordsKept = true) {
    game.EnterLobby();
    const Answered after = Note();
    EXPECT_EQ(after.playerId, before.playerId);
    if (recordsKept) {
      EXPECT_EQ(after.bgmOn, before.bgmOn);
    }
    EXPECT_NE(PZManager::serverConfig().configHash(), "");
    // An income that the program collected may have added to the currencies, and nothing else.
    EXPECT_EQ(after.holdings.level, before.holdings.level);
    EXPECT_EQ(after.holdings.skins, before.holdings.skins);
    EXPECT_EQ(after.holdings.wornSkins, before.holdings.wornSkins);
    for (const auto& [name, amount] : before.holdings.currencies) {
      EXPECT_GE(after.holdings.currencies.at(name), amount) << name;
    }
  }
  void Leave() {
    game.Stop();
    game.StopBackend();
  }

  const QTemporaryDir scratch;
  const fs::path dataDir = fs::path(scratch.path().toStdString()) / "data";
  Robot game{dataDir};
};

// The program writes its records as it starts: the identity's copies, the tables, the account's
// record and the back end's database. It is killed at any moment of that, or of its idling after.
TEST_F(DataDir, AKillOfTheProgramAtAnyMomentLosesNothingThatWasAnswered) {
  constexpr int kSeed = 7;
  constexpr int kRounds = 10;
  constexpr int kLatestKillMilliseconds = 3000;
  std::mt19937 random(kSeed);
  game.EnterLobby();
  PZPrefStore::SetObject(PZSoundPref{.bgmOn = false});

  for (int round = 0; round < kRounds; ++round) {
    game.Clear();
    game.GoToLobby();
    const Answered before = Note();
    Leave();
    // So that the program has these to write again.
    if (random() % 2 == 0) fs::remove(dataDir / "preferences/Plovik.ConfigDto");
    if (random() % 2 == 0) fs::remove(dataDir / "identity" / (random() % 2 ? "session" : "spare"));

    const int moment = static_cast<int>(random() % kLatestKillMilliseconds);
    GameProcess program(dataDir);
    std::this_thread::sleep_for(std::chrono::milliseconds(moment));
    program.End(SIGKILL);

    game.StartBackend();
    SCOPED_TRACE(fmt::format("round {}, killed after {} ms", round, moment));
    ExpectKept(before);
  }
}

// Each row damages one file of the data directory, in a way that the tests of its reader leave.
// The game then starts with all that it had, but on a damaged database the program says so and
// leaves it as it is.
TEST_F(DataDir, TheGameStartsAgainWithAllThatWasAnsweredWhateverOneFileHolds) {
  game.log.Allow("is damaged");
  game.log.Allow("the stored game tables");
  game.EnterLobby();
  game.Clear();
  game.GoToLobby();
  PZPrefStore::SetObject(PZSoundPref{.bgmOn = false});
  const Answered before = Note();
  Leave();

  const std::string tables = ReadFile(dataDir / "preferences/Plovik.ConfigDto");
  const std::string secret = ReadFile(dataDir / "identity/session");
  const std::string database = ReadFile(dataDir / "backend/plovik.db");
  const auto flipped = [](std::string text) {
    text[text.size() / 2] ^= 0x20;
    return text;
  };
  const struct {
    const char* file;
    std::string text;
  } cases[] = {
      {"preferences/PZAccountPref", R"({"lastAccountChannel": "GPGS", "lastPlatformId": 4})"},
      {"preferences/PZAccountPref", ""},
      {"preferences/PZAdsPref", R"({"ingamePlayNextCounter": 1e99})"},
      {"preferences/PZSkinPref", R"({"inventoryPopupOpenCounter": -1.5})"},
      {"preferences/PZStagePlayPref", R"({"shouldGuideRouletteButton": null})"},
      {"preferences/PZHapticPref", std::string(4, '\0')},
      {"preferences/PZNotificationPref", R"("useNotification")"},
      {"preferences/PZSoundPref", R"({"bgmOn": 0})"},
      {"preferences/DeviceId", "{not-a-uuid}"},
      {"preferences/Plovik.ConfigDto", tables.substr(0, tables.size() / 2)},
      {"preferences/Plovik.ConfigDto", flipped(tables)},
      {"preferences/Plovik.ConfigDto", R"({"Metadata": {"Hash": 7}})"},
      {"preferences/Plovik.ConfigDto", ""},
      {"identity/session", ""},
      {"identity/session", secret.substr(0, secret.size() - 1)},
      {"identity/spare", secret + "\n"},
      {"identity/spare", flipped(secret)},
      {"backend/tls/certificate.pem", "-----BEGIN CERTIFICATE-----\n"},
      {"backend/tls/key.pem", ""},
      {"backend/deployment.json", "{"},
      {"backend/plovik.db", "SQLite format 3"},
      {"backend/plovik.db", std::string(database).replace(100, 4000, 4000, '\x7f')},
  };
  for (const auto& [file, text] : cases) {
    SCOPED_TRACE(fmt::format("{} holding {:?}", file, text.substr(0, 80)));
    const std::string sound = ReadFile(dataDir / file);
    WriteFile(dataDir / file, text);
    if (file == std::string_view("backend/plovik.db")) {
      GameProcess program(dataDir);
      EXPECT_EQ(program.End(), EXIT_FAILURE);
      EXPECT_THAT(program.Output(), testing::HasSubstr("plovik.db"));
      EXPECT_TRUE(ReadFile(dataDir / file) == text);
    } else {
      game.StartBackend();
      ExpectKept(before, file != std::string_view("preferences/PZSoundPref"));
      Leave();
    }
    // The records that a row damaged have their defaults again in the rows after it.
    WriteFile(dataDir / file, sound);
  }
}

// A second game would race the first for its records and its back end's certificate.
TEST_F(DataDir, OneGameRunsOnADataDirectoryThatIsThePlayersAlone) {
  const fs::path alone = dataDir.parent_path() / "alone";
  const fs::path linked = dataDir.parent_path() / "linked";  // The player's own way to it.
  fs::create_directory(alone);
  fs::create_directory_symlink(alone, linked);
  GameProcess first(linked);
  for (int tries = 0; !fs::exists(alone / "backend/deployment.json"); ++tries) {
    ASSERT_LT(tries, 6000) << first.Output();
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
  }
  const Ended second =
      RunToEnd(fmt::format("{} timeout 60 {} --data-dir '{}'", kUnseen, kGame, alone.string()));
  EXPECT_EQ(second.status, EXIT_FAILURE);
  EXPECT_THAT(second.output, testing::HasSubstr("The game is already running with the data "
                                                "directory " +
                                                alone.string()));
  EXPECT_EQ(first.End(SIGTERM), EXIT_SUCCESS) << first.Output();

  EXPECT_EQ(fs::status(alone).permissions(), fs::perms::owner_all);
  for (const auto& entry : fs::recursive_directory_iterator(alone)) {
    const fs::perms permissions = entry.symlink_status().permissions();
    if (entry.is_directory()) {
      EXPECT_EQ(permissions, fs::perms::owner_all) << entry.path();
    } else {
      EXPECT_EQ(permissions & (fs::perms::group_all | fs::perms::others_all), fs::perms::none)
          << entry.path();
    }
  }
}

// Its own back end takes no port, which any user of the machine could reach, but a socket that is
// the player's alone.
TEST_F(DataDir, TheGamesOwnBackEndServesThePlayerAlone) {
  const fs::path alone = dataDir.parent_path() / "alone";
  // Others may pass through the folders above it, so that only the game keeps them out.
  fs::permissions(dataDir.parent_path(), fs::perms::others_exec, fs::perm_options::add);
  GameProcess program(alone);
  for (int tries = 0; !fs::exists(alone / "backend/deployment.json"); ++tries) {
    ASSERT_LT(tries, 6000) << program.Output();
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
  }
  EXPECT_THAT(Plovik::ListeningPorts(program.id()), testing::IsEmpty());
  const fs::path socket = alone / "backend/plovik.sock";
  EXPECT_EQ(fs::symlink_status(socket).type(), fs::file_type::socket);
  const std::optional<int> reached = Plovik::ConnectAsNobody(socket);
  if (reached) {
    EXPECT_EQ(*reached, EACCES);
  }
  EXPECT_EQ(program.End(SIGTERM), EXIT_SUCCESS) << program.Output();
  EXPECT_FALSE(fs::exists(fs::symlink_status(socket))) << "left behind";
  if (!reached) GTEST_SKIP() << "Only root may make a process of another user to try it with.";
}

TEST_F(DataDir, AGameThatCannotStartSaysWhyInOneLine) {
  const std::string other = (dataDir.parent_path() / "other").string();
  const struct {
    std::string command;
    int status;
    const char* line;
  } cases[] = {
      {fmt::format(
           "env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM timeout 60 {} --data-dir '{}'",
           kGame, other),
       EXIT_FAILURE,
       "plovik: There is no display: neither DISPLAY nor WAYLAND_DISPLAY is set. "
       "QT_QPA_PLATFORM=offscreen runs the game unseen.\n"},
      {fmt::format("{} timeout 60 {} --data-dir '{}/caf\xe9'", kUnseen, kGame, other), 2,
       "plovik: --data-dir: the folder's name is not UTF-8\n"},
      {fmt::format("'{}/bin/plovik-backend' --data-dir '{}/caf\xe9'", PLOVIK_BINARY_DIR, other), 2,
       "plovik-backend: --data-dir: the folder's name is not UTF-8\n"},
  };
  for (const auto& [command, status, line] : cases) {
    const Ended ended = RunToEnd(command);
    EXPECT_EQ(ended.status, status) << command;
    EXPECT_EQ(ended.output, line) << command;
  }
  EXPECT_FALSE(fs::exists(other));
}

// Where there is a display, a start that fails is shown in a window too, until the player ends it;
// unseen, or on a display that cannot be reached, it is said on standard error alone, and the
// program ends at once with the status that it has for that failure.
TEST_F(DataDir, AStartThatFailsWhereNoWindowCanShowIsSaidAndEndsAtOnce) {
  const std::string missing = (dataDir.parent_path() / "missing.json").string();
  const std::string line =
      "plovik: Cannot use the deployment file " + missing + ": there is no such file\n";
  const struct {
    std::string environment;
    bool alone;  // Whether the line is all that is said: the platform may speak of the display.
  } cases[] = {
      {std::string(kUnseen), true},
      {"-u WAYLAND_DISPLAY DISPLAY=:65000 QT_QPA_PLATFORM=xcb", false},
      {"-u WAYLAND_DISPLAY -u QT_QPA_PLATFORM DISPLAY=:65000", false},
  };
  for (const auto& [environment, alone] : cases) {
    const Ended ended = RunToEnd(
        fmt::format("env {} timeout 60 {} --deployment '{}'", environment, kGame, missing));
    EXPECT_EQ(ended.status, 2) << environment;
    if (alone) {
      EXPECT_EQ(ended.output, line);
    } else {
      EXPECT_TRUE(ended.output.starts_with(line)) << ended.output;
    }
  }
}

// On a disk of its own, in a mount namespace of the test's, which ends with the command.
TEST_F(DataDir, AFullDiskAtTheStartIsSaidToBeFull) {
  if (RunToEnd("unshare -rm true").status != EXIT_SUCCESS) {
    GTEST_SKIP() << "This system lets no one make a mount namespace.";
  }
  game.EnterLobby();
  Leave();
  const fs::path disk = dataDir.parent_path() / "disk";
  fs::create_directory(disk);
  const struct {
    const char* data;
    const char* file;
  } cases[] = {
      {"", "backend/plovik.db"},
      {"cp -a data disk/data &&", "backend/deployment.json"},
  };
  for (const auto& [data, file] : cases) {
    const Ended ended = RunToEnd(fmt::format(
        "cd '{}' && unshare -rm sh -c \"mount -t tmpfs -o size=8m tmpfs disk && {} "
        "(head -c 9M /dev/zero >disk/fill 2>/dev/null; {} timeout 60 {} --data-dir disk/data)\"",
        dataDir.parent_path().string(), data, kUnseen, kGame));
    EXPECT_EQ(ended.status, EXIT_FAILURE) << ended.output;
    EXPECT_THAT(ended.output, testing::HasSubstr(fmt::format("{}: the disk is full", file)));
  }
}

// A limit on the size of a file is a full disk to each program, which the signal that the system
// sends for it would otherwise kill.
TEST_F(DataDir, AFileSizeLimitAtTheStartIsSaidToBeAFullDisk) {
  game.EnterLobby();
  Leave();
  fs::remove(dataDir / "backend/deployment.json");
  const std::string fresh = (dataDir.parent_path() / "fresh").string();
  const struct {
    std::string_view environment;
    std::string_view program;
    std::string folder;
    int blocks;  // Of 512 bytes.
    const char* file;
  } cases[] = {
      {kUnseen, kGame, fresh, 8, "backend/plovik.db"},
      {"", "'" PLOVIK_BINARY_DIR "/bin/plovik-backend'", fresh + "/backend", 8, "plovik.db"},
      // Where not even the journal can be begun.
      {kUnseen, kGame, fresh, 0, "backend/plovik.db"},
      {"", "'" PLOVIK_BINARY_DIR "/bin/plovik-backend'", fresh + "/backend", 0, "plovik.db"},
      {kUnseen, kGame, dataDir.string(), 0, "backend/deployment.json"},
      {"", "'" PLOVIK_BINARY_DIR "/bin/plovik-backend'", dataDir.string() + "/backend", 0,
       "deployment.json"},
  };
  for (const auto& [environment, program, folder, blocks, file] : cases) {
    const Ended ended = RunToEnd(fmt::format("ulimit -f {} && {} timeout 60 {} --data-dir '{}'",
                                             blocks, environment, program, folder));
    EXPECT_EQ(ended.status, EXIT_FAILURE) << ended.output;
    EXPECT_THAT(ended.output, testing::HasSubstr(fmt::format("{}: the disk is full", file)));
    fs::remove_all(fresh);
  }
}

// A data directory that is whole but on a disk mounted read-only, as each program finds it: no
// damaged database is spoken of.
TEST_F(DataDir, AReadOnlyDiskAtTheStartIsSaidToBeReadOnly) {
  if (RunToEnd("unshare -rm true").status != EXIT_SUCCESS) {
    GTEST_SKIP() << "This system lets no one make a mount namespace.";
  }
  const fs::path disk = dataDir.parent_path() / "disk";
  fs::create_directory(disk);
  const struct {
    std::string_view environment;
    std::string_view program;
    const char* folder;
  } cases[] = {
      {kUnseen, kGame, "disk"},
      {"", "'" PLOVIK_BINARY_DIR "/bin/plovik-backend'", "disk/backend"},
  };
  for (const auto& [environment, program, folder] : cases) {
    const Ended ended = RunToEnd(fmt::format(
        "cd '{}' && unshare -rm sh -c \"mount -t tmpfs -o size=8m,mode=0700 tmpfs disk && "
        "mkdir -p -m 700 disk/backend/cdn && chmod 700 disk/backend && "
        "mount -o remount,ro disk && {} timeout 60 {} --data-dir {}\"",
        dataDir.parent_path().string(), environment, program, folder));
    EXPECT_EQ(ended.status, EXIT_FAILURE) << ended.output;
    EXPECT_THAT(ended.output,
                testing::HasSubstr(fmt::format("/{}: Read-only file system", folder)));
  }
}

}  // namespace
}  // namespace PZ
