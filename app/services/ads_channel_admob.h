#pragma once

#include <QObject>
#include <memory>
#include <optional>

#include "app/services/ads_channel.h"
#include "platform/device/ads/ad_network.h"

namespace PZ {

// The channel to the main advertising network. It keeps one advertisement of each type loaded, and
// one result callback pending: a later Show replaces it.
class PZAdsChannel_AdMob final : public QObject, public PZAdsChannelInterface {
 public:
  explicit PZAdsChannel_AdMob(std::unique_ptr<AdNetwork> network) : network_(std::move(network)) {}

  void Init() override;
  bool IsInitialized() const override { return initialized_; }
  bool IsReady(EPZAdsType adsType) const override;
  // An advertisement that closes is a Success, whether or not the network granted its reward.
  // A rewarded one is earned when the network grants it.
  void Show(EKXAdsType adsTiming, EPZAdsType adsType, ResultCallback onResult,
            EarnedCallback onEarned) override;
  void ShowBanner() override;
  void HideBanner() override { bannerView_.reset(); }
  void PurgeResultCallback() override {
    onResult_ = nullptr;
    onEarned_ = nullptr;
  }

 private:
  void LoadInterstitial();
  void LoadRewarded();
  void ShowInterstitial();
  void ShowRewarded();
  void OnRewardedClosed();
  void ReportRevenue(const AdPaidValue& paid, const std::string& sourceName) const;
  void CallOnResult(EPZAdsResult result);

  std::unique_ptr<AdNetwork> network_;
  bool initialized_ = false;
  std::shared_ptr<FullScreenAd> interstitialAd_;
  std::shared_ptr<FullScreenAd> rewardedAd_;
  std::unique_ptr<BannerView> bannerView_;
  ResultCallback onResult_;
  EarnedCallback onEarned_;  // Of the same Show as onResult_.
  bool rewardedAdsIsOnGoing_ = false;
  std::optional<EKXAdsType> lastTpAdsTypeCache_;
  std::optional<EPZAdsType> lastAdsTypeCache_;
};

}  // namespace PZ
