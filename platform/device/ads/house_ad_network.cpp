/*
 * Serves advertisements from the game's own templates behind the interface of a network. Load
 * answers with a HouseAd, whose Show puts up a HouseCard and passes the card's events on as its
 * own. CreateBanner gives a HouseBanner, which owns the item it lays above the scenes. Initialize
 * and Load answer through the event queue, so a caller hears from them only after its own call has
 * returned.
 */
#include "platform/device/ads/house_ad_network.h"

#include <utility>

#include "platform/device/ads/house_card.h"
#include "platform/engine/engine.h"
#include "platform/engine/window/game_window.h"

namespace PZ {
namespace {

// A banner of 320 by 50 units takes 640 by 100 on the canvas.
constexpr int kCanvasUnitsPerAdUnit = 2;

QQuickItem* ShowAboveScenes(std::string_view templatePath) {
  Engine& engine = Engine::Get();
  return Instantiate(engine.LoadTemplate(templatePath), engine.keptLayer());
}

class HouseAd final : public FullScreenAd, public std::enable_shared_from_this<HouseAd> {
 public:
  explicit HouseAd(int edition) : edition_(edition) {}

  bool CanShowAd() const override { return !shown_; }
  std::string GetResponseInfo() const override { return fmt::format("house card {}", edition_); }

  void Show(RewardCallback onReward) override {
    // The subscription to the card's closing holds this pointer, which keeps the advertisement
    // alive while the card is up. It needs an owner that is a shared_ptr, as Load makes it.
    const std::shared_ptr<HouseAd> self = shared_from_this();
    // Marked before the other checks, so an attempt that fails below uses the advertisement up as
    // well.
    if (std::exchange(shown_, true)) return onFailedToOpen.Raise("It has been shown already.");
    if (FindObject<HouseCard>()) return onFailedToOpen.Raise("Another advertisement is showing.");
    auto* const card = dynamic_cast<HouseCard*>(ShowAboveScenes("ads/HouseAdCard.qml"));
    if (!card) return onFailedToOpen.Raise("The card cannot be made.");

    card->onWatched.Subscribe(card, [onReward = std::move(onReward)] {
      if (onReward) onReward({.type = "house", .amount = 1});
    });
    card->onClosed.Subscribe(card, [self] { self->onClosed.Raise(); });
    card->Play(edition_);
    // Raised even though it earns nothing: HousePlacementAdNetwork takes it for the start of the
    // showing.
    onPaid.Raise({.millionths = 0, .currencyCode = "USD"});
  }

 private:
  const int edition_;
  bool shown_ = false;
};

class HouseBanner final : public BannerView {
 public:
  HouseBanner(bool hasAd, QSize size, BannerPosition position)
      : hasAd_(hasAd), size_(size * kCanvasUnitsPerAdUnit), position_(position) {}
  // If the item went with its parent, the QPointer is null and this does nothing.
  ~HouseBanner() override { delete item_; }

  void LoadAd() override {
    if (item_ || !hasAd_) return;
    item_ = ShowAboveScenes("ads/HouseAdBanner.qml");
    if (!item_) return;
    // What the canvas has left beside the banner: half the width centres it, the full height puts
    // it at the bottom.
    const QSize room = kCanvasSize - size_;
    item_->setSize(size_);
    item_->setX(room.width() / 2.0);
    item_->setY(position_ == BannerPosition::TopCenter ? 0 : room.height());
  }

 private:
  const bool hasAd_;
  const QSize size_;
  const BannerPosition position_;
  QPointer<QQuickItem> item_;
};

}  // namespace

void HouseAdNetwork::Initialize(Action onComplete) {
  QMetaObject::invokeMethod(this, std::move(onComplete), Qt::QueuedConnection);
}

void HouseAdNetwork::Load(Format, const std::string& unitId, LoadCallback onDone) {
  // Only a load with a unit id uses up an edition number; the first is 0.
  const auto ad = unitId.empty() ? nullptr : std::make_shared<HouseAd>(loadCount_++);
  QMetaObject::invokeMethod(
      this, [ad, onDone = std::move(onDone)] { onDone(ad, ad ? "" : "There is no unit id."); },
      Qt::QueuedConnection);
}

std::unique_ptr<BannerView> HouseAdNetwork::CreateBanner(const std::string& unitId, QSize size,
                                                         BannerPosition position) {
  return std::make_unique<HouseBanner>(!unitId.empty(), size, position);
}

}  // namespace PZ
