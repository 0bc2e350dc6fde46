#pragma once

#include <QSize>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "platform/engine/objects/event.h"

namespace PZ {

// What one showing of an advertisement earned.
struct AdPaidValue {
  std::int64_t millionths = 0;
  std::string currencyCode;
};

// What the network promises the player for watching.
struct AdReward {
  std::string type;
  double amount = 0;
};

// A loaded advertisement that can cover the screen once. Its network keeps it alive from Show to
// its last event.
class FullScreenAd {
 public:
  using RewardCallback = std::function<void(const AdReward&)>;

  virtual ~FullScreenAd() = default;

  virtual bool CanShowAd() const = 0;
  virtual std::string GetResponseInfo() const = 0;
  // Ends in onClosed or in onFailedToOpen. `onReward` may be empty.
  virtual void Show(RewardCallback onReward) = 0;

  Event<const AdPaidValue&> onPaid;
  Event<> onClosed;
  Event<const std::string& /*error*/> onFailedToOpen;
};

// The place of a banner. The banner goes away with it.
class BannerView {
 public:
  virtual ~BannerView() = default;

  virtual void LoadAd() = 0;
};

enum class BannerPosition { TopCenter, BottomCenter };

// The client of an advertising network that hands out advertisements by unit id. It answers later,
// and on the main thread.
class AdNetwork {
 public:
  enum class Format { Interstitial, Rewarded };
  // Gets the advertisement, or null and what went wrong.
  using LoadCallback = std::function<void(std::shared_ptr<FullScreenAd>, const std::string& error)>;

  virtual ~AdNetwork() = default;

  virtual void Initialize(Action onComplete) = 0;
  virtual void Load(Format format, const std::string& unitId, LoadCallback onDone) = 0;
  // `size` is in the network's own units.
  virtual std::unique_ptr<BannerView> CreateBanner(const std::string& unitId, QSize size,
                                                   BannerPosition position) = 0;
};

}  // namespace PZ
