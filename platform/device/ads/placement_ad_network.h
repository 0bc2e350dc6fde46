#pragma once

#include <string>

#include "platform/device/ads/ad_network.h"

namespace PZ {

// The client of an advertising network that keeps the advertisements itself, one for each
// placement id, and tells a listener what becomes of them.
class PlacementAdNetwork {
 public:
  enum class ShowState { Skipped, Completed, Unknown };

  class Listener {
   public:
    virtual void OnInitializationComplete() = 0;
    virtual void OnInitializationFailed() = 0;
    virtual void OnAdLoaded(const std::string& placementId) = 0;
    virtual void OnFailedToLoad(const std::string& placementId) = 0;
    virtual void OnShowStart(const std::string& /*placementId*/) {}
    virtual void OnShowClick(const std::string& /*placementId*/) {}
    virtual void OnShowFailure(const std::string& placementId) = 0;
    virtual void OnShowComplete(const std::string& placementId, ShowState state) = 0;

   protected:
    ~Listener() = default;
  };

  virtual ~PlacementAdNetwork() = default;

  // The listener hears of every later call too, and must outlive the network.
  virtual void Initialize(const std::string& gameId, bool testMode, Listener& listener) = 0;
  virtual void Load(const std::string& placementId) = 0;
  virtual void Show(const std::string& placementId) = 0;

  virtual void SetBannerPosition(BannerPosition position) = 0;
  virtual void LoadBanner(const std::string& placementId) = 0;
  virtual void ShowBanner(const std::string& placementId) = 0;
  // The banner stays loaded.
  virtual void HideBanner() = 0;
};

}  // namespace PZ
