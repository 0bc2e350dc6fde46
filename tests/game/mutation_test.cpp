#include <cstdint>
#include <fstream>
#include <limits>
#include <random>
#include <set>

#include <gmock/gmock.h>
#include <nlohmann/json.hpp>

#include "app/core/manager.h"
#include "app/core/ui_popup.h"
#include "app/online/network_control.h"
#include "play/ui/views/login_view.h"
#include "tests/protocol/support.h"
#include "tests/support/robot.h"

namespace PZ {
namespace {

using nlohmann::json;

// Values of every type, and of sizes that a field may not hold.
const json kStrangeValues[] = {nullptr,
                               true,
                               0,
                               -1,
                               std::int64_t{1} << 31,
                               std::numeric_limits<std::int64_t>::min(),
                               1e308,
                               0.5,
                               "",
                               "9.9.9",
                               json::array(),
                               json::object(),
                               json::array({1, "x"})};

// One seeded change of the kinds that a disk or a network makes, or in a JSON text one that a
// faulty writer makes: a value of another type.
std::string Mutate(std::string text, std::mt19937& random, bool isJson) {
  const auto anywhere = [&](std::size_t size) { return size == 0 ? 0 : random() % size; };
  switch (random() % (isJson ? 4 : 3)) {
    case 0:
      for (auto flips = 1 + random() % 3; flips > 0 && !text.empty(); --flips) {
        text[anywhere(text.size())] ^= static_cast<char>(1 << random() % 8);
      }
      return text;
    case 1:
      text.resize(anywhere(text.size()));
      return text;
    case 2:
      for (int bytes = 1 + random() % 4; bytes > 0; --bytes) {
        text.insert(anywhere(text.size() + 1), 1, static_cast<char>(random()));
      }
      return text;
    default: {
      json document = json::parse(text);
      const json leaves = document.flatten();
      const std::string& pointer = std::next(leaves.begin(), anywhere(leaves.size())).key();
      document[json::json_pointer(pointer)] = kStrangeValues[anywhere(std::size(kStrangeValues))];
      return document.dump();
    }
  }
}

// The message of a call's reply, which is followed by its trailers.
std::string MutateMessage(const std::string& frames, std::mt19937& random) {
  constexpr std::size_t kHeader = 5;
  if (frames.size() < kHeader || frames[0] != 0) return frames;
  std::size_t length = 0;
  for (std::size_t i = 1; i < kHeader; ++i) length = length << 8 | std::uint8_t(frames[i]);
  return Plovik::MessageFrame(Mutate(frames.substr(kHeader, length), random, false)) +
         frames.substr(kHeader + length);
}

// Whether the player can go on from what the game shows: from the lobby, from a popup such as one
// that asks to try again or announces a maintenance, or by connecting again.
bool ShowsAWayOn(Robot& game) {
  if (!PZManager::hasInitialized() || PZManager::network().HasAnyRunningCall() ||
      PZManager::network().HasAnyWaitingRequest()) {
    return false;
  }
  if (Robot::TopPopup()) return true;
  if (const auto* const login = FindObject<PZUILoginScene>()) {
    return game.CanPress(login->connectButton);
  }
  return game.IsIn(EPZSceneType::Lobby);
}

// A deployment with every member, less the two that lead to the back end.
constexpr std::string_view kDeployment = R"({
  "environment": "DEV", "platform": "Android",
  "links": {"supportMail": "mailto:a@b.example", "chatGroup": "https://b.example/chat",
            "terms": "https://b.example/terms", "privacy": "https://b.example/privacy",
            "androidStore": "https://b.example/a", "iphoneStore": "https://b.example/i"},
  "adUnits": {"banner": "b", "interstitial": "i", "rewarded": "r"},
  "qorvGameId": "g", "qorvPlacements": {"banner": "qb", "interstitial": "qi", "rewarded": "qr"},
  "attribution": {"appToken": "t", "eventTokens": {"clear": "e"}}
})";

// Each round mutates one of the things that the game reads from outside its code, and starts the
// game with it; a game that throws, crashes or never shows a way on fails. Then it must start
// as well as ever without the mutation.
TEST(Mutations, OfAFileOrAReplyLeaveTheGameAWayOn) {
  constexpr int kSeed = 3;
  constexpr int kRounds = 120;
  Robot game;
  game.drawInterval = 10;
  game.EnterLobby();
  const GameOptions sound = game.options;

  std::vector<std::string> replies = {"globalConfig.json", "config.json", "adsSettings.json"};
  game.AlterReplies([&](const std::string& request, std::string&) {
    if (!request.ends_with(".json") && std::ranges::find(replies, request) == replies.end()) {
      replies.push_back(request);
    }
  });
  // Without stored tables, the game is sent them with its entry, for a mutation to spoil.
  std::filesystem::remove(game.options.dataDir / "preferences/Plovik.ConfigDto");
  game.EnterLobby();
  game.AlterReplies(nullptr);
  const std::vector<std::string> targets = [&] {
    std::vector<std::string> all = replies;
    for (const char* more : {"deployment", "client/tuning.json", "client/localization.json"}) {
      all.emplace_back(more);
    }
    return all;
  }();

  // What goes wrong is what is meant to; all that counts is the way on.
  game.log.Allow("");
  std::mt19937 random(kSeed);
  std::set<std::string> outcomes;
  for (int round = 0; round < kRounds; ++round) {
    const std::string& target = targets[round % targets.size()];
    SCOPED_TRACE(fmt::format("round {}, {}", round, target));
    if (target == "deployment") {
      const std::filesystem::path file = game.options.dataDir / "mutated.json";
      std::ofstream(file) << Mutate(std::string(kDeployment), random, true);
      try {
        game.options.deployment = Deployment::Load(file);
      } catch (const std::runtime_error& fault) {
        EXPECT_THAT(fault.what(), testing::HasSubstr(file.string()));
        outcomes.emplace("a refused deployment");
        continue;
      }
      game.options.deployment.cdnHost = sound.deployment.cdnHost;
      game.options.deployment.caFile = sound.deployment.caFile;
    } else if (target == "client/tuning.json") {
      game.options.config.configTable = Mutate(sound.config.configTable, random, true);
    } else if (target == "client/localization.json") {
      game.options.config.localizationTable = Mutate(sound.config.localizationTable, random, true);
    } else {
      std::filesystem::remove(game.options.dataDir / "preferences/Plovik.ConfigDto");
      // Only the first one or two replies, as a network that spoils some; the game tries again.
      game.AlterReplies([target, left = 1 + random() % 2, random = std::mt19937(random())](
                            const std::string& request, std::string& body) mutable {
        if (request != target || left == 0) return;
        --left;
        body = target.ends_with(".json") ? Mutate(body, random, true) : MutateMessage(body, random);
      });
    }

    const bool isTable = target.starts_with("client/");
    const int exceptions = game.log.Count("Exception in a routine");
    // Faulty data of the game's own stops its start-up with an error, which is a way on of sorts.
    const auto stoppedWithAnError = [&] {
      return isTable && !PZManager::hasInitialized() &&
             game.log.Count("Exception in a routine") > exceptions;
    };
    const std::size_t logStart = game.log.Text().size();
    game.Start();
    try {
      game.StepUntil([&] { return stoppedWithAnError() || ShowsAWayOn(game); }, "a way on");
    } catch (const std::exception& fault) {
      const std::string log = game.log.Text();
      ADD_FAILURE() << fault.what() << "\n" << log.substr(logStart);
      return;
    }
    if (!isTable) {
      EXPECT_EQ(game.log.Count("Exception in a routine"), exceptions) << game.log.Text();
    }
    const PZUIPopup* const popup = Robot::TopPopup();
    outcomes.insert(stoppedWithAnError() ? "a start-up stopped"
                    : popup              ? popup->objectName().toStdString()
                                         : game.engine().sceneName());
    game.AlterReplies(nullptr);
    game.options = sound;
    game.EnterLobby();
  }
  for (const char* outcome : {"a refused deployment", "a start-up stopped", "Lobby", "NetworkRetry",
                              "MaintenanceAnnouncement", "VersionUpdate"}) {
    EXPECT_TRUE(outcomes.contains(outcome)) << "no mutation led to " << outcome;
  }
}

}  // namespace
}  // namespace PZ
