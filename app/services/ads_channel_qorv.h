#pragma once

#include <memory>
#include <string>

#include "app/services/ads_channel.h"
#include "platform/device/ads/placement_ad_network.h"

namespace PZ {

// The channel to the second advertising network, which the game does not use at present. Results
// arrive through the main-thread queue, and a Show is refused while another's is pending.
class PZAdsChannel_Qorv final : public PZAdsChannelInterface, private PlacementAdNetwork::Listener {
 public:
  explicit PZAdsChannel_Qorv(std::unique_ptr<PlacementAdNetwork> network)
      : network_(std::move(network)) {}

  void Init() override;
  bool IsInitialized() const override { return initialized_; }
  bool IsReady(EPZAdsType adsType) const override;
  // An advertisement is earned when it was watched to its end.
  void Show(EKXAdsType adsTiming, EPZAdsType adsType, ResultCallback onResult,
            EarnedCallback onEarned) override;
  void ShowBanner() override;
  void HideBanner() override;

  // This network has neither: both throw std::logic_error.
  void Show(EPZAdsType adsType, ResultCallback onResult);
  void PurgeResultCallback() override;

 private:
  void OnInitializationComplete() override;
  void OnInitializationFailed() override { initialized_ = false; }
  void OnAdLoaded(const std::string& placementId) override { SetLoaded(placementId, true); }
  void OnFailedToLoad(const std::string& placementId) override;
  void OnShowFailure(const std::string& placementId) override;
  void OnShowComplete(const std::string& placementId, PlacementAdNetwork::ShowState state) override;

  void Reload(const std::string& placementId);
  void SetLoaded(const std::string& placementId, bool isLoaded);
  void CallOnResult(EPZAdsResult result);

  std::unique_ptr<PlacementAdNetwork> network_;
  bool isBannerActive_ = false;
  bool isInterstitialAdsLoaded_ = false;
  bool isRewardAdsLoaded_ = false;
  bool initialized_ = false;
  ResultCallback onResult_;
  EarnedCallback onEarned_;
};

}  // namespace PZ
