#pragma once

#include <filesystem>
#include <memory>
#include <string>
#include <string_view>

#include "platform/device/deployment.h"
#include "platform/device/preferences.h"

namespace PZ {

class GamePlatform;
class PlayerAuthentication;

// What the game knows of the machine that it runs on. There is one at a time.
class Device {
 public:
  // Throws when the data directory cannot be written.
  Device(const std::filesystem::path& dataDir, Deployment deployment);
  Device(const Device&) = delete;
  Device& operator=(const Device&) = delete;
  ~Device();

  static Device& Get();
  static std::string ApplicationVersion();

  const std::filesystem::path& dataDir() const { return dataDir_; }
  const Deployment& deployment() const { return deployment_; }
  Platform platform() const { return deployment_.platform; }
  bool IsPhone() const { return platform() != Platform::Desktop; }
  Preferences& preferences() { return preferences_; }

  // Made at its first use and kept in the data directory; it tells nothing about the machine.
  std::string UniqueIdentifier();

  // Hands a web or mail address to the system, and tells whether a program took it.
  [[nodiscard]] static bool OpenUrl(std::string_view url);

  // The services through which a player signs in; the local ones unless they are replaced.
  std::unique_ptr<GamePlatform> gamePlatform;
  std::unique_ptr<PlayerAuthentication> playerAuthentication;

 private:
  std::filesystem::path dataDir_;
  Deployment deployment_;
  Preferences preferences_;
};

}  // namespace PZ
