/*
 * Holds events and advertising revenues in memory in the order they come, and writes a debug line
 * for each call.
 */
#include "platform/device/attribution.h"

#include "platform/engine/log.h"

namespace PZ {

void LocalAttributionClient::Start(const Config& config) {
  // A later start replaces the configuration but keeps what was tracked.
  config_ = config;
  Log::Debug("[Attribution] started");
}

void LocalAttributionClient::TrackEvent(const std::string& eventToken) {
  eventTokens_.push_back(eventToken);
  Log::Debug("[Attribution] event number {}", eventTokens_.size());
}

void LocalAttributionClient::TrackAdRevenue(const AdRevenue& revenue) {
  revenues_.push_back(revenue);
  Log::Debug("[Attribution] {} {} from {}", revenue.amount, revenue.currency, revenue.network);
}

}  // namespace PZ
