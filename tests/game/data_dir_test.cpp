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

// A run of the game program on a data directory, unseen and unheard, with its own back end.
class GameProcess {
 public:
  explicit GameProcess(const fs::path& dataDir)
      : output_(dataDir.parent_path() / "program.log"),
        run_(popen(("echo $$; QT_QPA_PLATFORM=offscreen QT_QUICK_BACKEND=software "
                    "SDL_AUDIODRIVER=dummy exec '" PLOVIK_BINARY_DIR "/bin/plovik' --data-dir '" +
                    dataDir.string() + "' >'" + output_.string() + "' 2>&1")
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

}  // namespace
}  // namespace PZ
