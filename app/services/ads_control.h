#pragma once

#include <memory>
#include <string_view>

#include "app/core/control.h"
#include "app/services/ads_channel.h"

namespace PZ {

// Shows the banner and the full-screen advertisements that the advertising rules allow.
class PZAdsControl : public PZControl {
 public:
  static void AdsLog(std::string_view text);

  void Initialize(PZManager& manager) override;

  bool IsReady(EPZAdsType adsType) const;
  // The game is silent until the result is known. A placement that is switched off fails at once.
  // The advertisement outlives the scene, so a view guards its callbacks with WhileAlive. What the
  // advertisement pays for is to be asked of the back end in `onEarned`, which is heard while it
  // still shows, so that a game that is killed before it closes loses nothing; an advertisement
  // that has no such moment (an interstitial) is never earned.
  void ShowAds(EKXAdsType placement, PZAdsChannelInterface::ResultCallback onResult = {},
               PZAdsChannelInterface::EarnedCallback onEarned = {});
  void PurgeResultCallback();

  void ShowBannerAd();
  void HideBannerAd();
  bool IsBannerVisible() const { return isBannerVisible_; }

 private:
  bool isBannerVisible_ = false;
  std::unique_ptr<PZAdsChannelInterface> adMobChannel_;
};

}  // namespace PZ
