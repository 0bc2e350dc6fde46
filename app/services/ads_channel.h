#pragma once

#include <functional>

#include "app/online/cdn_ads_settings_data.h"
#include "base/named_enum.h"

namespace PZ {

PZ_ENUM(EPZAdsResult, Fail, Success)

// The way to one advertising network.
class PZAdsChannelInterface {
 public:
  // May be empty.
  using ResultCallback = std::function<void(EPZAdsResult)>;
  // Hears that the player has earned the reward, which may be well before the advertisement
  // closes; what it pays for is to be kept at once. May be empty.
  using EarnedCallback = std::function<void()>;

  virtual ~PZAdsChannelInterface() = default;

  virtual void Init() = 0;
  virtual bool IsInitialized() const = 0;
  virtual bool IsReady(EPZAdsType adsType) const = 0;
  // An advertisement that is not ready fails, and is loaded for the next time.
  virtual void Show(EKXAdsType adsTiming, EPZAdsType adsType, ResultCallback onResult,
                    EarnedCallback onEarned) = 0;
  virtual void ShowBanner() = 0;
  virtual void HideBanner() = 0;
  virtual void PurgeResultCallback() = 0;
};

}  // namespace PZ
