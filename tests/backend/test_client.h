#pragma once

#include <atomic>
#include <chrono>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>

#include <gtest/gtest.h>

#include "backend/data/tables.h"
#include "backend/local_backend.h"
#include "protocol/messages/message.h"
#include "protocol/rpc/client/https_client.h"
#include "protocol/services/auth_service.h"
#include "protocol/services/character_management_service.h"
#include "protocol/services/player_management_service.h"
#include "protocol/services/shop_service.h"
#include "protocol/services/stage_play_service.h"
#include "tests/protocol/support.h"

namespace Plovik::Backend {

// The currencies of assets/tables/players.json.
enum Currency { kCoin = 1, kParts, kClearData, kNicknameToken };

constexpr int kSkip = -1;  // In place of a pocket.

const Tables& GameTables();
const Puzzle& PuzzleOf(const StartMainPlayRep& play);
int AmountOf(const PlayerItemCollectionDto& items, int currency);
// The report of the puzzle's shortest solution, with `coins` claimed.
EndMainPlayReq ReportOf(const StartMainPlayRep& play, int coins = 10);
std::string ReadFile(const std::filesystem::path& file);

// One device: the generated clients over real HTTPS, which send `tokens` as the game does.
class TestClient {
 public:
  TestClient(const std::string& address, Rpc::HttpsOptions https);
  // On its port or its private socket.
  explicit TestClient(const LocalBackend& backend)
      : TestClient(backend.address(), {.caFile = backend.caFile(),
                                       .socketHost = backend.cdnHost(),
                                       .socketPath = backend.socketPath()}) {}

  ResultTypes SignIn(const std::string& idToken, bool agrees = true);
  // Signs in, registers and enters.
  EnterGameRep Join(const std::string& idToken);
  EnterGameRep Enter() { return players.EnterGame({}); }
  int Amount(int currency) { return AmountOf(Enter().items(), currency); }

  StartMainPlayRep Start() { return plays.StartMainPlay({}); }
  GetMainPlayPuzzleHintRep Hint(const StartMainPlayRep& play, int held, bool withAds = false);
  EndMainPlayRep End(const StartMainPlayRep& play) { return plays.EndMainPlay(ReportOf(play)); }
  ClaimMainPlayRouletteRewardRep Claim(const StartMainPlayRep& play, int rouletteId, int pocket);
  // A whole play, its roulette skipped.
  EndMainPlayRep Play();

  AuthTokenSetDto tokens;
  const std::shared_ptr<Rpc::CallInvoker> channel;
  const AuthService::AuthServiceClient auth{channel};
  const PlayerManagementService::PlayerManagementServiceClient players{channel};
  const CharacterManagementService::CharacterManagementServiceClient skins{channel};
  const ShopService::ShopServiceClient shop{channel};
  const StagePlayService::StagePlayServiceClient plays{channel};
};

// Has a seeded back end whose clock stands at noon until it is moved, and a client of it.
class BackendTest : public testing::Test {
 protected:
  void Wait(std::chrono::seconds time) { now += time.count(); }

  const ScratchDirectory scratch;
  const std::filesystem::path dataDir = scratch.path();
  std::atomic<std::time_t> now = 1'800'014'400;
  std::atomic<Fault> fault;  // Of the next request alone.
  std::optional<LocalBackend> backend{
      LocalBackend::Options{.dataDir = dataDir,
                            .clock = [this] { return std::chrono::system_clock::from_time_t(now); },
                            .seed = 1,
                            .faults =
                                [this](const std::string&) {
                                  const Fault next = fault.exchange({});
                                  fault.notify_all();
                                  return next;
                                }}};
  TestClient client{*backend};
};

}  // namespace Plovik::Backend
