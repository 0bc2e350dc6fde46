#pragma once

#include <string>
#include <string_view>

namespace PZ {

// globalConfig.json: what holds for every version of the game.
struct PZCdnGlobalConfigData {
  // A text that cannot be read gives the defaults.
  static PZCdnGlobalConfigData FromJson(std::string_view text);

  std::string minimumVersion = "1.0.0";
};

// config.json: the state of the service for one version of the game. The defaults keep the gate
// shut, since they name no servers.
struct PZCdnConfigData {
  // A text that cannot be read gives the defaults.
  static PZCdnConfigData FromJson(std::string_view text);

  std::string targetVersion = "N/A";
  bool isReviewState = false;  // A store is reviewing this version: no advertisement is shown.
  bool isUnderMaintenance = true;
  std::string maintenanceAnnouncement = "cdn config 설정을 해주세요";
  bool showCommonAnnouncement = false;
  std::string commonAnnouncement = "announcement";
  std::string authServerAddress = "N/A";
  std::string gameServerAddress = "N/A";
};

}  // namespace PZ
