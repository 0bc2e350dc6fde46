#pragma once

#include <map>

#include "platform/device/ads/house_ad_network.h"
#include "platform/device/ads/placement_ad_network.h"

namespace PZ {

// The house advertisements, served by placement. It does not start without a game id.
class HousePlacementAdNetwork final : public PlacementAdNetwork {
 public:
  void Initialize(const std::string& gameId, bool testMode, Listener& listener) override;
  void Load(const std::string& placementId) override;
  void Show(const std::string& placementId) override;

  void SetBannerPosition(BannerPosition position) override { bannerPosition_ = position; }
  // The house banner is always at hand.
  void LoadBanner(const std::string&) override {}
  void ShowBanner(const std::string& placementId) override;
  void HideBanner() override { banner_.reset(); }

 private:
  HouseAdNetwork house_;
  Listener* listener_ = nullptr;
  std::map<std::string, std::shared_ptr<FullScreenAd>> loaded_;
  BannerPosition bannerPosition_ = BannerPosition::TopCenter;
  std::unique_ptr<BannerView> banner_;
};

}  // namespace PZ
