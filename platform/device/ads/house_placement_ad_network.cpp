/*
 * Turns the advertisement objects of HouseAdNetwork into calls to a listener that name a
 * placement. Load keeps an advertisement under its placement id and Show takes it out, so each
 * showing needs a load of its own.
 */
#include "platform/device/ads/house_placement_ad_network.h"

namespace PZ {
namespace {

constexpr QSize kBannerSize{320, 50};

}  // namespace

void HousePlacementAdNetwork::Initialize(const std::string& gameId, bool, Listener& listener) {
  listener_ = &listener;
  // The id decides the answer now, but the listener hears it later, from the event queue.
  house_.Initialize(std::bind_front(
      gameId.empty() ? &Listener::OnInitializationFailed : &Listener::OnInitializationComplete,
      listener_));
}

void HousePlacementAdNetwork::Load(const std::string& placementId) {
  if (!listener_) return;
  const auto onDone = [this, placementId](std::shared_ptr<FullScreenAd> ad, const std::string&) {
    if (!ad) return listener_->OnFailedToLoad(placementId);
    // The house card is paid for as it opens.
    ad->onPaid.Subscribe(&house_,
                         [=, this](const AdPaidValue&) { listener_->OnShowStart(placementId); });
    ad->onFailedToOpen.Subscribe(
        &house_, [=, this](const std::string&) { listener_->OnShowFailure(placementId); });
    // The card cannot be closed before its lock is over, so no showing ends as Skipped.
    ad->onClosed.Subscribe(
        &house_, [=, this] { listener_->OnShowComplete(placementId, ShowState::Completed); });
    // A second load for the same placement replaces the first.
    loaded_[placementId] = std::move(ad);
    listener_->OnAdLoaded(placementId);
  };
  house_.Load(AdNetwork::Format::Interstitial, placementId, onDone);
}

void HousePlacementAdNetwork::Show(const std::string& placementId) {
  if (const auto ad = loaded_.extract(placementId)) {
    ad.mapped()->Show({});
  } else if (listener_) {
    listener_->OnShowFailure(placementId);
  }
}

void HousePlacementAdNetwork::ShowBanner(const std::string& placementId) {
  // The assignment removes an earlier banner before the new one is loaded.
  banner_ = house_.CreateBanner(placementId, kBannerSize, bannerPosition_);
  banner_->LoadAd();
}

}  // namespace PZ
