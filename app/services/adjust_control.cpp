/*
 * Matches each event with a deployment token at construction, then passes events and advertising
 * revenue to the attribution client when running on a phone. Elsewhere the client is neither
 * started nor called, and events only reach the log.
 */
#include "app/services/adjust_control.h"

#include "platform/device/ads/ad_network.h"
#include "platform/device/device.h"

namespace PZ {
namespace {

constexpr std::string_view kNoToken = "N/A";

}  // namespace

PZAdjustControl::PZAdjustControl(std::unique_ptr<AttributionClient> client)
    : client_(std::move(client)) {
  const auto& deployed = Device::Get().deployment().attribution.eventTokens;
  for (const Event event : EnumMembers<Event>()) {
    const auto token = deployed.find(std::string(EnumName(event)));
    // An event that the deployment does not list gets a made-up token from its number, padded to
    // two digits: value 3 gives "plvk03".
    eventTokens_[event] =
        token != deployed.end() ? token->second : fmt::format("plvk{:02}", static_cast<int>(event));
  }
}

bool PZAdjustControl::IsValidAdjustPlatform() { return Device::Get().IsPhone(); }

void PZAdjustControl::LocalLog(std::string_view text) { Log::Info("[adjust]{}", text); }

void PZAdjustControl::Initialize(PZManager&) {
  if (!IsValidAdjustPlatform()) return;
  LocalLog("Init");
  client_->Start({.appToken = Device::Get().deployment().attribution.appToken,
                  .environment = AttributionClient::Environment::Production,
                  .logLevel = AttributionClient::LogLevel::Verbose});
}

void PZAdjustControl::SendEvent(Event event) {
  if (IsValidAdjustPlatform()) {
    Log::Info("Attribution event: {}", EnumName(event));
    const auto token = eventTokens_.find(event);
    // A deployment can silence one event by giving it the token "N/A".
    if (token == eventTokens_.end() || token->second == kNoToken) return;
    client_->TrackEvent(token->second);
  }
  LocalLog(EnumName(event));
}

void PZAdjustControl::SendAdPaidEvent(const AdPaidValue& paid, const std::string& sourceName) {
  if (!IsValidAdjustPlatform()) return;
  // The network counts in millionths of the currency unit, so 2500000 is sent as 2.5.
  client_->TrackAdRevenue({.source = "admob_sdk",
                           .amount = static_cast<double>(paid.millionths) / 1e6,
                           .currency = paid.currencyCode,
                           .network = sourceName});
}

}  // namespace PZ
