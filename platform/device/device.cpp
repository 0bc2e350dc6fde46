#include "platform/device/device.h"

#include <QDesktopServices>
#include <QUrl>
#include <QUuid>
#include <stdexcept>

#include "base/private_files.h"
#include "platform/device/sign_in/game_platform.h"
#include "platform/device/sign_in/player_authentication.h"
#include "platform/engine/log.h"

namespace PZ {
namespace {

Device* current = nullptr;

const std::filesystem::path& PrivateFolder(const std::filesystem::path& folder) {
  MakePrivateFolder(folder);
  return folder;
}

}  // namespace

Device::Device(const std::filesystem::path& dataDir, Deployment deployment)
    : dataDir_(PrivateFolder(dataDir)),
      deployment_(std::move(deployment)),
      preferences_(dataDir / "preferences") {
  gamePlatform = std::make_unique<AbsentGamePlatform>();
  playerAuthentication = std::make_unique<LocalPlayerAuthentication>(dataDir / "identity");
  current = this;
}

Device::~Device() { current = nullptr; }

Device& Device::Get() {
  if (!current) throw std::logic_error("There is no device.");
  return *current;
}

std::string Device::ApplicationVersion() { return PLOVIK_VERSION; }

std::string Device::UniqueIdentifier() {
  constexpr std::string_view kKey = "DeviceId";
  QUuid id = QUuid::fromString(QString::fromStdString(preferences_.Get(kKey).value_or("")));
  if (id.isNull()) {
    id = QUuid::createUuid();
    preferences_.Set(kKey, id.toString().toStdString());
  }
  return id.toString(QUuid::Id128).toStdString();
}

bool Device::OpenUrl(std::string_view url) {
  if (QDesktopServices::openUrl(QUrl(QString::fromUtf8(url)))) return true;
  Log::Info("Nothing here opens {}", url);
  return false;
}

}  // namespace PZ
