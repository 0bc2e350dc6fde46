/*
 * Declares the game's attribution events and the control that sends them through a client it owns.
 * The constructor settles the token of every event, so sending one later is only a lookup.
 */
#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "app/core/control.h"
#include "base/named_enum.h"
#include "platform/device/attribution.h"

namespace PZ {

struct AdPaidValue;

// The names are keys into the deployment's event tokens, so renaming a member loses its token. The
// numeric value goes into the fallback token, so reordering members changes those.
PZ_ENUM(EPZAdjustEvent, SignIn, TapToConnect, Rewarded_RefillHearts, Interstitial_RefillHearts,
        Rewarded_OnTimerOver, Interstitial_OnTimerOver, Rewarded_DailyPuzzleReward,
        Interstitial_DailyPuzzleReward, Rewarded_RankedUpReward, Interstitial_RankedUpReward,
        Rewarded_GamePlayAd, Interstitial_GamePlayAd, Rewarded_SharePlayAd,
        Interstitial_SharePlayAd, Rewarded_RankingBoardAd, Interstitial_RankingBoardAd,
        Rewarded_DailyPuzzleAd, Interstitial_DailyPuzzleAd)

// Reports events and advertising revenue to the attribution service. Off a phone it only logs.
class PZAdjustControl : public PZControl {
 public:
  using Event = EPZAdjustEvent;

  explicit PZAdjustControl(
      std::unique_ptr<AttributionClient> client = std::make_unique<LocalAttributionClient>());

  static bool IsValidAdjustPlatform();
  static void LocalLog(std::string_view text);

  void Initialize(PZManager& manager) override;
  void SendEvent(Event event);
  void SendAdPaidEvent(const AdPaidValue& paid, const std::string& sourceName);

  const AttributionClient& client() const { return *client_; }

 private:
  // Dereferenced without a check, so the constructor must be given a client.
  std::unique_ptr<AttributionClient> client_;
  std::map<Event, std::string> eventTokens_;
};

}  // namespace PZ
