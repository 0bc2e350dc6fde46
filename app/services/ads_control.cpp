/*
 * Applies the downloaded advertising rules before anything is shown, then hands the request to the
 * channel. Full-screen advertisements are wrapped so that the game is muted meanwhile and the
 * player's stored sound settings return with the result. Initialize creates the channel and must
 * come before every other call except IsReady, which is false without it.
 */
#include "app/services/ads_control.h"

#include "app/core/content/sound_control.h"
#include "app/core/manager.h"
#include "app/core/storage/pref_store.h"
#include "app/game/tiklo_control.h"
#include "app/online/cdn_config_control.h"
#include "app/services/ads_channel_admob.h"
#include "platform/device/ads/house_ad_network.h"

namespace PZ {
namespace {

void SetSound(bool bgmOn, bool effectOn, bool shouldSave) {
  PZManager::sound().SetBgm(bgmOn, shouldSave);
  PZManager::sound().SetEffect(effectOn, shouldSave);
}

}  // namespace

void PZAdsControl::AdsLog(std::string_view text) { Log::Info("[Ads] {}", text); }

void PZAdsControl::Initialize(PZManager&) {
  adMobChannel_ = std::make_unique<PZAdsChannel_AdMob>(std::make_unique<HouseAdNetwork>());
  adMobChannel_->Init();
}

bool PZAdsControl::IsReady(EPZAdsType adsType) const {
  return adMobChannel_ && adMobChannel_->IsReady(adsType);
}

void PZAdsControl::ShowAds(EKXAdsType placement, PZAdsChannelInterface::ResultCallback onResult,
                           PZAdsChannelInterface::EarnedCallback onEarned) {
  const auto rule = PZManager::cdnConfig().AdsSettingsData.GetAdValue(placement);
  // Tested before the sound is touched, since a refused placement has no result that would bring
  // it back.
  if (!rule || !rule->isOn) {
    if (onResult) onResult(EPZAdsResult::Fail);
    return;
  }
  // Not saved, because the stored settings are what the sound is restored from.
  SetSound(false, false, /*shouldSave=*/false);
  const auto restoreSound = [onResult = std::move(onResult)](EPZAdsResult result) {
    if (onResult) Log::Guard("the result of an advertisement", [&] { onResult(result); });
    // Read after the caller's callback, so a sound setting stored there is the one applied.
    const auto stored = PZPrefStore::GetObject<PZSoundPref>();
    SetSound(stored.bgmOn, stored.effectOn, /*shouldSave=*/true);
  };
  auto earned = [onEarned = std::move(onEarned)] {
    if (onEarned) Log::Guard("the reward of an advertisement", onEarned);
  };
  // The rule, not the caller, decides the type. The channel always gets a result callback, even if
  // the caller gave none.
  adMobChannel_->Show(placement, rule->type, restoreSound, std::move(earned));
}

void PZAdsControl::PurgeResultCallback() { adMobChannel_->PurgeResultCallback(); }

void PZAdsControl::ShowBannerAd() {
  const auto* const cdn = PZManager::Find<PZCdnConfigControl>();
  const auto* const tiklo = PZManager::Find<PZTikloControl>();
  // A player exactly at the minimum level does see the banner.
  if (!cdn || !tiklo || tiklo->level() < cdn->AdsSettingsData.minimumPlayerLevel) return;
  const auto* const adClass = cdn->AdsSettingsData.GetAdClass();
  if (!adClass || !adClass->isBannerOn) return;
  isBannerVisible_ = true;
  adMobChannel_->ShowBanner();
}

void PZAdsControl::HideBannerAd() {
  isBannerVisible_ = false;
  adMobChannel_->HideBanner();
}

}  // namespace PZ
