#pragma once

#include <filesystem>
#include <memory>

#include "app/core/manager_config.h"
#include "launcher/catalog.h"
#include "platform/device/device.h"
#include "platform/engine/engine.h"

namespace PZ {

struct GameOptions {
  std::filesystem::path dataDir;
  Deployment deployment;
  PZManagerConfig config = ShippedConfig();
  Engine::WallClock wallClock = std::chrono::system_clock::now;
};

// The whole game, standing on the start-up scene until its engine is run or stepped.
class Game {
 public:
  // Throws an error fit to show when the game cannot start.
  explicit Game(GameOptions options);

  Engine& engine() { return engine_; }

 private:
  Device device_;
  Engine engine_;
};

}  // namespace PZ
