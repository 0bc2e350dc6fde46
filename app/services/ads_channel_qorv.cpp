/*
 * Runs advertisements by placement id on a network that answers through listener calls.
 * Initialization loads the banner and both full-screen placements, and the listener calls keep one
 * loaded flag for each full-screen placement. Show either starts a loaded placement or asks for a
 * load and fails. Results and rewards are posted to the main thread instead of being called
 * directly, so a caller hears them after Show has returned or the listener call has moved on.
 */
#include "app/services/ads_channel_qorv.h"

#include <stdexcept>
#include <utility>

#include "app/core/manager.h"
#include "app/core/thread_safe_control.h"
#include "app/services/ads_control.h"
#include "platform/device/device.h"

namespace PZ {
namespace {

void Note(std::string_view text, std::string_view detail = {}) {
  Log::Info("[Ads][Qorv] {}{}", text, detail);
}

const Deployment::AdUnits& PlacementIds() { return Device::Get().deployment().qorvPlacements; }

[[noreturn]] void NotImplemented() { throw std::logic_error("Not implemented by this channel."); }

}  // namespace

void PZAdsChannel_Qorv::Init() {
  network_->SetBannerPosition(BannerPosition::BottomCenter);
  network_->Initialize(Device::Get().deployment().qorvGameId, /*testMode=*/true, *this);
}

bool PZAdsChannel_Qorv::IsReady(EPZAdsType adsType) const {
  return (adsType == EPZAdsType::Rewarded && isRewardAdsLoaded_) ||
         (adsType == EPZAdsType::Interstitial && isInterstitialAdsLoaded_);
}

void PZAdsChannel_Qorv::Show(EKXAdsType, EPZAdsType adsType, ResultCallback onResult,
                             EarnedCallback onEarned) {
  Note("Show ", EnumName(adsType));
  // A stored result callback marks a Show in progress. The newcomer is failed directly, not
  // through the queue, and the pending callbacks are left alone.
  if (onResult_) {
    Note("re-entering blocked");
    if (onResult) onResult(EPZAdsResult::Fail);
    return;
  }
  Note("setting callback");
  onResult_ = std::move(onResult);
  onEarned_ = std::move(onEarned);
  // Only Rewarded is told apart below, so without this test an unnamed type would be treated as
  // the interstitial placement.
  if (EnumName(adsType).empty()) return CallOnResult(EPZAdsResult::Fail);

  const std::string& placementId =
      adsType == EPZAdsType::Rewarded ? PlacementIds().rewarded : PlacementIds().interstitial;
  if (IsReady(adsType)) return network_->Show(placementId);
  network_->Load(placementId);
  CallOnResult(EPZAdsResult::Fail);
}

void PZAdsChannel_Qorv::ShowBanner() {
  // The exchange lets only the first of several calls reach the network, and HideBanner does the
  // same in reverse.
  if (!std::exchange(isBannerActive_, true)) network_->ShowBanner(PlacementIds().banner);
}

void PZAdsChannel_Qorv::HideBanner() {
  if (std::exchange(isBannerActive_, false)) network_->HideBanner();
}

void PZAdsChannel_Qorv::Show(EPZAdsType, ResultCallback) { NotImplemented(); }

void PZAdsChannel_Qorv::PurgeResultCallback() { NotImplemented(); }

void PZAdsChannel_Qorv::OnInitializationComplete() {
  initialized_ = true;
  network_->LoadBanner(PlacementIds().banner);
  network_->Load(PlacementIds().interstitial);
  network_->Load(PlacementIds().rewarded);
}

void PZAdsChannel_Qorv::OnFailedToLoad(const std::string& placementId) {
  Note("OnQorvAdsFailedToLoad");
  Reload(placementId);
}

void PZAdsChannel_Qorv::OnShowFailure(const std::string& placementId) {
  Note("OnQorvAdsShowFailure");
  CallOnResult(EPZAdsResult::Fail);
  Reload(placementId);
}

void PZAdsChannel_Qorv::OnShowComplete(const std::string& placementId,
                                       PlacementAdNetwork::ShowState state) {
  const bool isCompleted = state == PlacementAdNetwork::ShowState::Completed;
  // Taken out whatever the state, but queued only for Completed. This must come before
  // CallOnResult, which empties the slot, and it puts the reward in the queue ahead of the result.
  if (EarnedCallback onEarned = std::exchange(onEarned_, nullptr); onEarned && isCompleted) {
    PZManager::threadSafe().RunOnMainThread(&PZManager::ads(), std::move(onEarned));
  }
  CallOnResult(state == PlacementAdNetwork::ShowState::Completed ? EPZAdsResult::Success
                                                                 : EPZAdsResult::Fail);
  Reload(placementId);
}

void PZAdsChannel_Qorv::Reload(const std::string& placementId) {
  // The flag stays false until OnAdLoaded reports this placement, so Show does not offer it
  // meanwhile.
  SetLoaded(placementId, false);
  network_->Load(placementId);
}

void PZAdsChannel_Qorv::SetLoaded(const std::string& placementId, bool isLoaded) {
  // The banner's id matches neither test and so changes no flag.
  if (placementId == PlacementIds().interstitial) isInterstitialAdsLoaded_ = isLoaded;
  if (placementId == PlacementIds().rewarded) isRewardAdsLoaded_ = isLoaded;
}

void PZAdsChannel_Qorv::CallOnResult(EPZAdsResult result) {
  Note("CallOnResult : ", EnumName(result));
  onEarned_ = nullptr;
  // The slot is emptied when the result is queued, not when it is heard, so a new Show is accepted
  // from this moment.
  if (ResultCallback onResult = std::exchange(onResult_, nullptr)) {
    PZManager::threadSafe().RunOnMainThread(&PZManager::ads(),
                                            std::bind_front(std::move(onResult), result));
  }
  Note("clearing callback");
}

}  // namespace PZ
