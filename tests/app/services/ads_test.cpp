/*
 * Exercises the ads control, and a second channel built on its own, with house cards as the
 * advertisements. A typical test shows a placement, waits out the card's lock, closes it and
 * checks the results gathered through Keep(). That list grows through a test unless it is cleared,
 * so later expectations repeat the earlier results. Tests that restart the game call Allow() again
 * before they show anything.
 */
#include <gmock/gmock.h>

#include "app/core/content/sound_control.h"
#include "app/game/tiklo_control.h"
#include "app/online/cdn_config_control.h"
#include "app/services/adjust_control.h"
#include "app/services/ads_channel_qorv.h"
#include "app/services/ads_control.h"
#include "platform/device/ads/house_card.h"
#include "platform/device/ads/house_placement_ad_network.h"
#include "tests/support/small_tables_test.h"

namespace PZ {
namespace {

using enum EPZAdsResult;
using testing::ElementsAre;
using testing::IsEmpty;

constexpr EKXAdsType kRewarded = EKXAdsType::IngameHint;
constexpr EKXAdsType kInterstitial = EKXAdsType::ResultSkipRoulette;
constexpr EKXAdsType kOff = EKXAdsType::ResultDefaultRoulette;
constexpr std::string_view kTagline = "Slide. Stop. Solve.";

class Ads : public SmallTablesTest {
 protected:
  void SetUp() override {
    SmallTablesTest::SetUp();
    Allow();
  }

  static void Allow() {
    // The banner test shows that level 3 is enough for a banner and level 2 is not.
    PZManager::tiklo().SetLevel(3);
    // Both classes get the same rules, so a test need not care which one applies to the player.
    const PZCdnAdsSettingsData::AdClass rules = {
        .isBannerOn = true,
        .adValues = {{.key = kRewarded, .type = EPZAdsType::Rewarded, .isOn = true},
                     {.key = kInterstitial, .type = EPZAdsType::Interstitial, .isOn = true},
                     {.key = kOff, .isOn = false}}};
    PZManager::cdnConfig().AdsSettingsData.adCountries = {{.classA = rules, .classB = rules}};
  }

  auto Keep() {
    return [this](EPZAdsResult result) { results.push_back(result); };
  }

  void WatchAndClose() {
    HouseCard* const card = FindObject<HouseCard>();
    // A failed assertion here leaves only this helper; the calling test goes on.
    ASSERT_TRUE(card);
    // The margin puts the click after the lock has ended, as an earlier click does not close the
    // card. The steps afterwards give queued results time to arrive.
    game.Wait(card->lockedSeconds + 0.3);
    game.Click(card->closeButton);
    game.Step(2);
  }

  // Reads the audio source itself, not the player's setting, so a test can tell silence during an
  // advertisement from sound that was switched off.
  static bool IsMuted(EPZSound sound) { return PZManager::sound().audioSource(sound).muted(); }

  std::vector<EPZAdsResult> results;
};

TEST_F(Ads, OneThatIsWatchedSucceedsInSilenceAndTheNextIsLoaded) {
  game.options.deployment.platform = Platform::Android;
  Restart();
  Allow();
  // With effects off beforehand, the checks after closing show that the earlier state comes back:
  // music is heard again, effects stay muted.
  PZManager::sound().SetEffect(false, /*shouldSave=*/true);
  // The rewarded placement comes twice in a row, so the second showing needs a newly loaded
  // advertisement.
  for (const EKXAdsType placement : {kInterstitial, kRewarded, kRewarded}) {
    results.clear();
    PZManager::ads().ShowAds(placement, Keep());
    EXPECT_TRUE(IsMuted(EPZSound::Bgm));
    EXPECT_TRUE(PZSoundControl::isBgmOn());
    EXPECT_THAT(results, IsEmpty());

    WatchAndClose();
    EXPECT_THAT(results, ElementsAre(Success));
    EXPECT_FALSE(IsMuted(EPZSound::Bgm));
    EXPECT_TRUE(IsMuted(EPZSound::Effect));
  }
  EXPECT_EQ(game.log.Count("Rewarded ad rewarded the user."), 2);
  // The cast to a reference throws if the client is of another type, which fails the test.
  const auto& attribution =
      dynamic_cast<const LocalAttributionClient&>(PZManager::adjust().client());
  const auto from = [](const char* name) {
    return testing::Field(&AttributionClient::AdRevenue::network, name);
  };
  EXPECT_THAT(attribution.revenues(),
              ElementsAre(from("AdMobInterstitial"), from("AdMobRewarded"), from("AdMobRewarded")));
}

TEST_F(Ads, ARewardedOneIsEarnedOnceWhileItStillShowsAndAnInterstitialNever) {
  std::string heard;
  // With the number of results heard before it.
  const auto earned = [&] { heard += fmt::format("earned after {} ", results.size()); };
  PZManager::ads().ShowAds(kRewarded, Keep(), earned);
  // Too early for the reward. The next wait lasts the full lock time, so the reward is due by then
  // while the card is still open.
  game.Wait(0.6);
  EXPECT_EQ(heard, "");
  game.Wait(FindObject<HouseCard>()->lockedSeconds);
  EXPECT_EQ(heard, "earned after 0 ") << "The card has not closed.";
  ASSERT_NE(FindObject<HouseCard>(), nullptr);
  WatchAndClose();
  EXPECT_THAT(results, ElementsAre(Success));

  // Neither of these two adds to what was heard. The switched-off placement puts up no card, so
  // there is nothing to close after it.
  PZManager::ads().ShowAds(kInterstitial, Keep(), earned);
  WatchAndClose();
  PZManager::ads().ShowAds(kOff, Keep(), earned);
  EXPECT_THAT(results, ElementsAre(Success, Success, Fail));
  EXPECT_EQ(heard, "earned after 0 ");

  // The second channel earns it as the advertisement completes.
  PZAdsChannel_Qorv channel(std::make_unique<HousePlacementAdNetwork>());
  channel.Init();
  // Lets the first load finish; a Show straight after Init is answered with Fail.
  game.Step(2);
  channel.Show(kRewarded, EPZAdsType::Rewarded, Keep(), earned);
  WatchAndClose();
  // Three results came before, so "after 3" places the reward ahead of this advertisement's own
  // Success, the fourth.
  EXPECT_EQ(heard, "earned after 0 earned after 3 ");
  EXPECT_THAT(results, ElementsAre(Success, Success, Fail, Success));
}

TEST_F(Ads, TheCardTakesEveryKeyAndClosesOnlyWhenItsTimeIsUp) {
  PZManager::ads().ShowAds(kRewarded, Keep());
  // The card is still locked, yet it keeps the key from the game beneath.
  game.PressKey(Qt::Key_Escape);
  EXPECT_FALSE(Input::Get().WasPressed(Qt::Key_Escape));
  game.Wait(0.6);
  game.Click(FindObject<HouseCard>()->closeButton);
  game.SavePicture("HouseAdCardLocked");
  EXPECT_THAT(results, IsEmpty());

  // With the earlier 0.6 this makes at least 2.1 seconds, enough for the lock to end, so the next
  // Escape closes the card.
  game.Wait(1.5);
  game.SavePicture("HouseAdCard");
  EXPECT_TRUE(game.Shows("Wrong turn? Double-tap or press Z to take it back.")) << "the second tip";
  game.PressKey(Qt::Key_Escape);
  EXPECT_FALSE(Input::Get().WasPressed(Qt::Key_Escape));
  EXPECT_THAT(results, ElementsAre(Success));

  // The same key now reaches the game, which shows that it was the card that held it back before.
  game.PressKey(Qt::Key_Escape);
  EXPECT_TRUE(Input::Get().WasPressed(Qt::Key_Escape));
}

TEST_F(Ads, WhatCannotBeShownFailsAtOnceWithTheSoundOn) {
  game.options.deployment.adUnits.interstitial = "";
  Restart();
  Allow();
  // Changed after Allow(), which would overwrite it. The first rule is the one for kRewarded.
  auto& rules = PZManager::cdnConfig().AdsSettingsData.adCountries[0].classA->adValues;
  rules[0].type = EPZAdsType{7};

  // The placements fail for different reasons: kOff is switched off, and ResultSpecialRoulette has
  // no rule at all. No step comes between the request and the check, so the result must arrive
  // within ShowAds.
  for (const EKXAdsType placement :
       {kOff, EKXAdsType::ResultSpecialRoulette, kInterstitial, kRewarded}) {
    results.clear();
    PZManager::ads().ShowAds(placement, Keep());
    EXPECT_THAT(results, ElementsAre(Fail)) << EnumName(placement);
    EXPECT_FALSE(IsMuted(EPZSound::Bgm));
  }
  game.Step();
  EXPECT_EQ(game.log.Count("interstitial ad failed to load an ad with error : "), 2);
}

TEST_F(Ads, ASecondRewardedOneIsRefusedWhileTheFirstShows) {
  PZManager::ads().ShowAds(kRewarded, Keep());
  PZManager::ads().ShowAds(kRewarded, Keep());
  EXPECT_TRUE(game.log.Contains("[Ads][AdMob] re-entering blocked"));
  WatchAndClose();
  // The refusal is reported first, while the first card is still open, and the first request keeps
  // its callback.
  EXPECT_THAT(results, ElementsAre(Fail, Success));
}

TEST_F(Ads, NeitherAPurgeNorAChainedRequestLosesTheNextResult) {
  PZManager::ads().ShowAds(kRewarded, Keep());
  // Only the callback is dropped. The card stays up and still has to be closed.
  PZManager::ads().PurgeResultCallback();
  WatchAndClose();
  EXPECT_THAT(results, IsEmpty());

  // The next request is made from inside the callback, so the control must be ready for a new one
  // before it reports. The outer callback records nothing, hence a single Success from two cards.
  PZManager::ads().ShowAds(
      kRewarded, [this](EPZAdsResult) { PZManager::ads().ShowAds(kInterstitial, Keep()); });
  WatchAndClose();
  WatchAndClose();
  EXPECT_THAT(results, ElementsAre(Success));
}

TEST_F(Ads, TheBannerWaitsForTheMinimumLevel) {
  PZManager::tiklo().SetLevel(2);
  PZManager::ads().ShowBannerAd();
  EXPECT_FALSE(PZManager::ads().IsBannerVisible() || game.Shows(kTagline));

  PZManager::tiklo().SetLevel(3);
  PZManager::ads().ShowBannerAd();
  // A repeated request does no harm: one HideBannerAd() is enough to remove the banner.
  PZManager::ads().ShowBannerAd();
  EXPECT_TRUE(PZManager::ads().IsBannerVisible() && game.Shows(kTagline));
  game.SavePicture("HouseAdBanner");

  PZManager::ads().HideBannerAd();
  EXPECT_FALSE(PZManager::ads().IsBannerVisible() || game.Shows(kTagline));

  // The game must be able to end with both on the screen.
  PZManager::ads().ShowBannerAd();
  PZManager::ads().ShowAds(kRewarded);
}

TEST_F(Ads, TheSecondChannelAnswersThroughTheQueue) {
  PZAdsChannel_Qorv channel(std::make_unique<HousePlacementAdNetwork>());
  channel.Init();
  channel.Show(kRewarded, EPZAdsType::Rewarded, Keep(), {});
  // Even a failure is not reported from within Show; it arrives with the steps below.
  EXPECT_THAT(results, IsEmpty());
  game.Step(2);
  EXPECT_THAT(results, ElementsAre(Fail)) << "nothing had been loaded";

  channel.Show(kRewarded, EPZAdsType::Rewarded, Keep(), {});
  // Refused while the first card is up, so its Fail comes before the Success of the first.
  channel.Show(kInterstitial, EPZAdsType::Interstitial, Keep(), {});
  WatchAndClose();
  EXPECT_THAT(results, ElementsAre(Fail, Fail, Success));
  EXPECT_TRUE(channel.IsReady(EPZAdsType::Rewarded));

  // This card belongs to the other control and has no callback. It makes the channel's Show fail
  // although a rewarded advertisement is ready, and it is the card that WatchAndClose() closes, so
  // only the Fail is added.
  PZManager::ads().ShowAds(kInterstitial);
  channel.Show(kRewarded, EPZAdsType::Rewarded, Keep(), {});
  WatchAndClose();
  EXPECT_TRUE(game.log.Contains("[Ads][Qorv] OnQorvAdsShowFailure"));
  EXPECT_THAT(results, ElementsAre(Fail, Fail, Success, Fail));

  channel.ShowBanner();
  EXPECT_TRUE(game.Shows(kTagline));
  channel.HideBanner();
  EXPECT_FALSE(game.Shows(kTagline));
}

}  // namespace
}  // namespace PZ
