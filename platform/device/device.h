#pragma once

#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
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

  // Hands a web or mail address to the system. `done` hears on the main thread whether a program
  // took it: at once where the system tells at once, and otherwise once the program that looks for
  // one has answered, or has gone on for a while, as one does that shows the page itself.
  static void OpenUrl(std::string_view url, std::function<void(bool opened)> done);
  // The program that looks for what opens a link on this desktop, which the system would start
  // without hearing its answer; empty where the system tells by itself. Found at the first link.
  std::optional<std::string> linkOpener;

  // The services through which a player signs in; the local ones unless they are replaced.
  std::unique_ptr<GamePlatform> gamePlatform;
  std::unique_ptr<PlayerAuthentication> playerAuthentication;

 private:
  std::filesystem::path dataDir_;
  Deployment deployment_;
  Preferences preferences_;
};

}  // namespace PZ
