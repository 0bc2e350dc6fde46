/*
 * Works out the addresses of three configuration files from the device's deployment and
 * application version, starts a fetch for each, and repeats this at an interval. Each fetch has
 * its own pair of flags, which Fetch clears at the start and the answer sets; the checking routine
 * waits on them before it goes on. What arrives replaces the matching data member.
 */
#include "app/online/cdn_config_control.h"

#include <algorithm>

#include "app/core/content/table_control.h"
#include "app/core/curl.h"
#include "app/core/manager.h"
#include "app/online/version.h"
#include "platform/device/device.h"

namespace PZ {
namespace {

// Seconds, used when no table control is found as the routine starts.
constexpr float kCheckIntervalWithoutTable = 60;
// Far more than any of the three files needs; a host that sends more is broken.
constexpr std::size_t kMaxFileBytes = 256 << 10;

std::string UrlOf(std::string_view path) {
  return fmt::format("https://{}/{}", PZCdnConfigControl::SelectedCDNConfigAddress(), path);
}

}  // namespace

PZCdnConfigControl::Environment PZCdnConfigControl::SelectedEnvironment() {
  return Device::Get().deployment().environment == "DEV" ? Environment::DEV : Environment::PRODUCT;
}

std::map<PZCdnConfigControl::Environment, std::string> PZCdnConfigControl::CDNConfigAddresses() {
  const std::string& host = Device::Get().deployment().cdnHost;
  return {{Environment::DEV, host + "/data/DEV"}, {Environment::PRODUCT, host + "/data/PRODUCT"}};
}

std::string PZCdnConfigControl::SelectedCDNConfigAddress() {
  return CDNConfigAddresses().at(SelectedEnvironment());
}

std::string PZCdnConfigControl::VersionPostfix() {
  std::string version = Device::ApplicationVersion();
  std::ranges::replace(version, '.', '_');
  return version;
}

std::string PZCdnConfigControl::GlobalConfigFileURL() { return UrlOf("globalConfig.json"); }

std::string PZCdnConfigControl::ConfigFileURL() { return UrlOf(VersionPostfix() + "/config.json"); }

std::string PZCdnConfigControl::AdsSettingsFileURL() {
  return UrlOf(VersionPostfix() + "/adsSettings.json");
}

void PZCdnConfigControl::TryCurlCDNConfig() {
  Fetch(
      "global", GlobalConfigFileURL(), GotResponseGlobal, SuccessGlobal,
      [this](std::string_view text) { GlobalConfigData = PZCdnGlobalConfigData::FromJson(text); });
  Fetch("local", ConfigFileURL(), GotResponseLocal, SuccessLocal,
        [this](std::string_view text) { ConfigData = PZCdnConfigData::FromJson(text); });
  Fetch("ads", AdsSettingsFileURL(), GotResponseAds, SuccessAds, [this](std::string_view text) {
    AdsSettingsData = PZCdnAdsSettingsData::FromJson(text);
    if (ConfigData.isReviewState) AdsSettingsData.TurnOffAllAds();
  });
}

void PZCdnConfigControl::Fetch(const char* name, std::string url, bool& gotResponse, bool& success,
                               std::function<void(std::string_view)> takeOver) {
  // Cleared before the request starts, so that GotResponse does not answer for the previous round.
  // The answer writes through these references, so they must refer to members, not to locals of
  // the caller.
  gotResponse = success = false;
  auto onAnswer = [name, &gotResponse, &success, takeOver = std::move(takeOver)](
                      PZCurl::eResultCode code, const std::string& text, const std::string& error) {
    // Set for failures too, or DoCheckUpdate would wait for ever after a request that failed.
    gotResponse = true;
    if (code != PZCurl::eResultCode::Success) {
      Log::Info("TryCurlCDNConfig {} failed reason : {}", name, error);
      return;
    }
    try {
      // For the global and version files, FromJson gives defaults for unreadable text instead of
      // throwing, so such a text also counts as a success.
      takeOver(text);
      success = true;
    } catch (const std::exception& failure) {
      Log::Info("TryCurlCDNConfig {} exception caught", name);
      Log::Error("{}", failure.what());
    }
  };
  PZCurl::CreateAndRun(this, std::move(url), std::move(onAnswer), connectionTimeOut, kMaxFileBytes);
}

void PZCdnConfigControl::StartToCheckUpdate() { RestartRoutine(checkRoutine_, DoCheckUpdate()); }

Routine PZCdnConfigControl::DoCheckUpdate() {
  // Set on the first start only; a restart keeps the time, so it does not put off the next fetch.
  if (!lastUpdateTime_) lastUpdateTime_ = Time::UtcNow();
  const auto* const table = PZManager::Find<PZTableControl>();
  const std::chrono::duration<double> interval(table ? table->config().cdn.checkIntervalSeconds
                                                     : kCheckIntervalWithoutTable);
  while (true) {
    // Asked again after the answers: with an interval of 60 seconds and answers that took 70, the
    // next round starts without the one-second sleep.
    while (Time::UtcNow() - *lastUpdateTime_ >= interval) {
      TryCurlCDNConfig();
      // Taken as the round starts, so the interval runs from start to start.
      lastUpdateTime_ = Time::UtcNow();
      while (!GotResponse()) co_await NextFrame();
    }
    co_await Seconds(1);
  }
}

bool PZCdnConfigControl::IsUpdateRequired() {
  const std::string& minimumText = GlobalConfigData.minimumVersion;
  const auto minimum = Version::Parse(minimumText);
  const auto own = Version::Parse(Device::ApplicationVersion());
  if (minimum && own) return *minimum > *own;

  // The exchange remembers the minimum version that failed, so a repeated check with the same text
  // logs nothing.
  if (std::exchange(unreadableVersion_, minimumText) != minimumText) {
    Log::Error("Cannot compare the versions \"{}\" and \"{}\".", minimumText,
               Device::ApplicationVersion());
  }
  return false;
}

}  // namespace PZ
