/*
 * Keeps an interstitial and a rewarded advertisement loaded ahead of time and shows them on
 * request. Init starts the first loads once the network is up, and each advertisement that closes
 * or fails to open is replaced by a new load. Show stores the caller's callbacks, and the
 * network's signals later end in CallOnResult, which hands over the result and empties the slots.
 * The signal handlers capture this channel, and the slots are shared by both types.
 */
#include "app/services/ads_channel_admob.h"

#include <utility>

#include "app/core/manager.h"
#include "app/services/adjust_control.h"
#include "platform/device/device.h"

namespace PZ {
namespace {

constexpr QSize kBannerSize{250, 50};

template <typename... Args>
void Note(fmt::format_string<Args...> format, Args&&... args) {
  Log::Info("[Ads][AdMob] {}", fmt::format(format, std::forward<Args>(args)...));
}

const Deployment::AdUnits& UnitIds() { return Device::Get().deployment().adUnits; }

}  // namespace

void PZAdsChannel_AdMob::Init() {
  // Nothing is loaded before the network reports back, so until then IsReady is false for both
  // types.
  network_->Initialize([this] {
    initialized_ = true;
    Note("Init AdMob OK");
    LoadInterstitial();
    LoadRewarded();
  });
}

bool PZAdsChannel_AdMob::IsReady(EPZAdsType adsType) const {
  switch (adsType) {
    case EPZAdsType::Interstitial:
      return interstitialAd_ && interstitialAd_->CanShowAd();
    case EPZAdsType::Rewarded:
      return rewardedAd_ && rewardedAd_->CanShowAd();
  }
  // A value that is neither type is never ready.
  return false;
}

void PZAdsChannel_AdMob::Show(EKXAdsType adsTiming, EPZAdsType adsType, ResultCallback onResult,
                              EarnedCallback onEarned) {
  lastTpAdsTypeCache_ = adsTiming;
  lastAdsTypeCache_ = adsType;
  Note("Show {}", EnumName(adsType));
  // Only a rewarded request is refused here, and the refusal goes to the new caller: the callbacks
  // of the advertisement still showing stay in place.
  if (adsType == EPZAdsType::Rewarded && rewardedAdsIsOnGoing_) {
    Note("re-entering blocked");
    if (onResult) onResult(EPZAdsResult::Fail);
    return;
  }
  Note("setting callback");
  onResult_ = std::move(onResult);
  onEarned_ = std::move(onEarned);

  if (adsType == EPZAdsType::Interstitial) {
    // Returning here leaves the callbacks pending until the network signals the end. Falling
    // through instead starts a load and fails this request at once, so a later one may find the
    // advertisement ready.
    if (IsReady(adsType)) return ShowInterstitial();
    LoadInterstitial();
  } else if (adsType == EPZAdsType::Rewarded) {
    if (IsReady(adsType)) return ShowRewarded();
    LoadRewarded();
  }
  // A type that the rules made up ends here too, or the game would wait for it in silence.
  CallOnResult(EPZAdsResult::Fail);
}

void PZAdsChannel_AdMob::ShowBanner() {
  // The view is made once and kept until HideBanner drops it. A repeated call loads a new
  // advertisement into the same view.
  if (!bannerView_) {
    bannerView_ =
        network_->CreateBanner(UnitIds().banner, kBannerSize, BannerPosition::BottomCenter);
  }
  Note("Loading banner ad.");
  bannerView_->LoadAd();
}

void PZAdsChannel_AdMob::LoadInterstitial() {
  // Dropping the old advertisement first makes IsReady false until the new one arrives, so a used
  // one is not offered again.
  interstitialAd_.reset();
  Note("Loading the interstitial ad.");
  const auto onDone = [this](std::shared_ptr<FullScreenAd> ad, const std::string& loadError) {
    // A failed load is not repeated from here. The slot stays empty, and the next Show of this
    // type finds nothing ready and loads again.
    if (!ad) return Note("interstitial ad failed to load an ad with error : {}", loadError);
    Note("Interstitial ad loaded with response : {}", ad->GetResponseInfo());
    ad->onClosed.Subscribe(this, [this] {
      Note("Interstitial Ad full screen content closed.");
      LoadInterstitial();
    });
    ad->onFailedToOpen.Subscribe(this, [this](const std::string& error) {
      CallOnResult(EPZAdsResult::Fail);
      Note("Interstitial ad failed to open full screen content with error : {}", error);
      LoadInterstitial();
    });
    // Stored only after the handlers are attached, so an advertisement that can be shown already
    // has its replacement arranged.
    interstitialAd_ = std::move(ad);
  };
  network_->Load(AdNetwork::Format::Interstitial, UnitIds().interstitial, onDone);
}

void PZAdsChannel_AdMob::LoadRewarded() {
  rewardedAdsIsOnGoing_ = false;  // Also when no callback was there to hear of its end.
  rewardedAd_.reset();
  Note("Loading the rewarded ad.");
  const auto onDone = [this](std::shared_ptr<FullScreenAd> ad, const std::string& loadError) {
    if (!ad) return Note("Rewarded ad failed to load an ad with error : {}", loadError);
    Note("Rewarded ad loaded with response : {}", ad->GetResponseInfo());
    ad->onClosed.Subscribe(this, &PZAdsChannel_AdMob::OnRewardedClosed);
    ad->onFailedToOpen.Subscribe(this, [this](const std::string& error) {
      CallOnResult(EPZAdsResult::Fail);
      Note("Rewarded ad failed to open full screen content with error : {}", error);
      LoadRewarded();
    });
    rewardedAd_ = std::move(ad);
  };
  network_->Load(AdNetwork::Format::Rewarded, UnitIds().rewarded, onDone);
}

void PZAdsChannel_AdMob::ShowInterstitial() {
  if (!IsReady(EPZAdsType::Interstitial)) {
    CallOnResult(EPZAdsResult::Fail);
    return Note("Interstitial ad is not ready yet.");
  }
  Note("Showing interstitial ad.");
  interstitialAd_->onPaid.Subscribe(this, [this](const AdPaidValue& paid) {
    Log::Info("[interstitialAd.OnAdPaid]");
    ReportRevenue(paid, "AdMobInterstitial");
  });
  // These handlers report the result, while those attached at load time fetch the replacement.
  // When both report a failure to open, the second finds the result slot already emptied.
  interstitialAd_->onClosed.Subscribe(this, [this] { CallOnResult(EPZAdsResult::Success); });
  interstitialAd_->onFailedToOpen.Subscribe(
      this, [this](const std::string&) { CallOnResult(EPZAdsResult::Fail); });
  interstitialAd_->Show({});
}

void PZAdsChannel_AdMob::ShowRewarded() {
  if (!IsReady(EPZAdsType::Rewarded)) {
    Note("Rewarded ad is not ready yet.");
    return CallOnResult(EPZAdsResult::Fail);
  }
  // Set before the network is asked to show, so that another rewarded request is refused from here
  // on. CallOnResult clears it when it has a callback to call, and LoadRewarded clears it in any
  // case.
  rewardedAdsIsOnGoing_ = true;
  rewardedAd_->onPaid.Subscribe(this, [this](const AdPaidValue& paid) {
    Log::Info("[rewardedAd.OnAdPaid]");
    ReportRevenue(paid, "AdMobRewarded");
  });
  rewardedAd_->Show([this](const AdReward& reward) {
    // Emptying the slot before the call means one Show pays out at most once, even if the network
    // grants twice. The result callback stays pending until the advertisement closes.
    if (const EarnedCallback onEarned = std::exchange(onEarned_, nullptr)) onEarned();
    Note("Rewarded ad rewarded the user. Type: {}, amount: {}.", reward.type, reward.amount);
  });
}

void PZAdsChannel_AdMob::OnRewardedClosed() {
  Note("Rewarded Ad full screen content closed.");
  Note("Got reward");
  CallOnResult(EPZAdsResult::Success);
  // The flag is still set when Success found no callback, for instance after PurgeResultCallback.
  // The load below then clears it.
  if (rewardedAdsIsOnGoing_) {
    Note("pause detected while rewarded ads is on going");
    CallOnResult(EPZAdsResult::Fail);
  }
  LoadRewarded();
}

void PZAdsChannel_AdMob::ReportRevenue(const AdPaidValue& paid,
                                       const std::string& sourceName) const {
  // Revenue is passed on only after a Show has recorded a type and a placement, and only if that
  // placement is a named member of its enum. Neither is part of the report itself.
  if (!lastAdsTypeCache_ || !lastTpAdsTypeCache_ || EnumName(*lastTpAdsTypeCache_).empty()) return;
  PZManager::adjust().SendAdPaidEvent(paid, sourceName);
}

void PZAdsChannel_AdMob::CallOnResult(EPZAdsResult result) {
  // Taken out first, since the callback may ask for the next advertisement.
  onEarned_ = nullptr;
  if (const ResultCallback onResult = std::exchange(onResult_, nullptr)) {
    Note("CallOnResult : {}", EnumName(result));
    // Cleared before the callback runs, so that a rewarded Show made from inside it is not refused
    // as re-entering.
    rewardedAdsIsOnGoing_ = false;
    onResult(result);
  }
  Note("clearing callback");
}

}  // namespace PZ
