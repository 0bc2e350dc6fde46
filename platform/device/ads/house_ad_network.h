#pragma once

#include <QObject>

#include "platform/device/ads/ad_network.h"

namespace PZ {

// An advertising network that fetches nothing and earns nothing: it shows the game's own card and
// banner for any unit id. An empty id has no advertisement.
class HouseAdNetwork final : public QObject, public AdNetwork {
 public:
  void Initialize(Action onComplete) override;
  void Load(Format format, const std::string& unitId, LoadCallback onDone) override;
  std::unique_ptr<BannerView> CreateBanner(const std::string& unitId, QSize size,
                                           BannerPosition position) override;

 private:
  int loadCount_ = 0;
};

}  // namespace PZ
