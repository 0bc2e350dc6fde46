#pragma once

#include <chrono>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>

#include "app/core/control.h"
#include "app/online/cdn_ads_settings_data.h"
#include "app/online/cdn_config_data.h"

namespace PZ {

// Fetches the three configuration files from the content-delivery host and keeps their contents.
class PZCdnConfigControl : public PZControl {
 public:
  enum class Environment { DEV, PRODUCT };

  static constexpr int connectionTimeOut = 8;  // Seconds.

  static Environment SelectedEnvironment();
  // Host and path, without a scheme.
  static std::map<Environment, std::string> CDNConfigAddresses();
  static std::string SelectedCDNConfigAddress();
  // The folder of this version's files: "1_2_3" for 1.2.3.
  static std::string VersionPostfix();
  static std::string GlobalConfigFileURL();
  static std::string ConfigFileURL();
  static std::string AdsSettingsFileURL();

  // Starts to fetch all three files. One that cannot be had leaves its data as it was.
  void TryCurlCDNConfig();
  // Whether all three have been answered since, and whether all three have been taken over.
  bool GotResponse() const { return GotResponseGlobal && GotResponseLocal && GotResponseAds; }
  bool Success() const { return SuccessGlobal && SuccessLocal && SuccessAds; }
  // Fetches them again at the tuning table's interval, from now on.
  void StartToCheckUpdate();

  // Whether the game is older than the minimum version. One that cannot be read demands nothing.
  bool IsUpdateRequired();
  // Whether the player must go back to the login: for an update, or for maintenance.
  bool TryCheckMinimumVersion() { return IsUpdateRequired() || ConfigData.isUnderMaintenance; }

  PZCdnGlobalConfigData GlobalConfigData;
  PZCdnConfigData ConfigData;
  PZCdnAdsSettingsData AdsSettingsData;
  bool GotResponseGlobal = false;
  bool GotResponseLocal = false;
  bool GotResponseAds = false;
  bool SuccessGlobal = false;
  bool SuccessLocal = false;
  bool SuccessAds = false;

 private:
  void Fetch(const char* name, std::string url, bool& gotResponse, bool& success,
             std::function<void(std::string_view)> takeOver);
  Routine DoCheckUpdate();

  std::optional<std::chrono::system_clock::time_point> lastUpdateTime_;
  RoutineHandle checkRoutine_;
  std::optional<std::string> unreadableVersion_;  // Logged once, though checked every second.
};

}  // namespace PZ
