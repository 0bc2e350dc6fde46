#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "app/core/scene.h"
#include "app/online/cdn_ads_settings_data.h"
#include "protocol/messages/forward.h"

namespace Plovik::Models {
struct RouletteTemplate;
}

namespace PZ {

class PZPuzzlePlayRecord;
class PZUIPlayResultScene;
class PZUIPopup;

// What the PlayResult scene opens with.
struct PZPlayResultSceneOpenArgs : PZSceneOpenArgs {
  explicit PZPlayResultSceneOpenArgs(std::shared_ptr<PZPuzzlePlayRecord> record)
      : playRecord(std::move(record)) {}

  const std::shared_ptr<PZPuzzlePlayRecord> playRecord;
};

// Follows every clear: shows what the play earned, claims its coins through the roulette or past
// it, announces new skins, and starts the next play.
class PZPlayResultScene : public PZScene {
 public:
  // Does nothing without a record.
  void Initialize(std::shared_ptr<PZSceneOpenArgs> args) override;

 protected:
  void OnCreate() override;
  // What was held back from the counters and not yet shown, is shown as the scene goes.
  void OnDeactivate() override;

 private:
  using AdValue = PZCdnAdsSettingsData::AdValue;

  void ShowPlayers();
  void SetUpRoulette();
  void SetPockets(const Plovik::Models::RouletteTemplate& roulette);
  void ShowMultipledCoin(int pocketIndex);

  // The chain that leads from the level bar to the roulette.
  void OnFinishProgressBarUpdated();
  void OnFinishDailyRewardPopup();
  void OnFininshTryOpenLevelUpPopup();

  void OnClickReplayButton();
  void StopRoulette();
  void SkipRoulette();
  void ConfirmSkipRoulette();
  void RemoveHandlers();

  // The claim follows the advertisement, whatever its result; it goes out as soon as the
  // advertisement is earned, so that a game killed before it closes loses nothing, and its reply
  // shows once it has closed.
  void ClaimAfter(const std::optional<AdValue>& ad, int pocketIndex, bool isJackpot);
  void Claim(int pocketIndex, bool isJackpot, bool withAds);
  void OnClaimMainPlayRouletteReward(const Plovik::ClaimMainPlayRouletteRewardRep& reply,
                                     const std::shared_ptr<PZPuzzlePlayRecord>& playRecord,
                                     bool isJackpot);
  void ShowClaimedCoins(int gain, bool isJackpot);

  void StartMainPlay();
  Routine DoStartMainPlay();

  QPointer<PZUIPlayResultScene> ui_;
  Refs<PZUIPopup> popups_;  // Those that announce new skins.
  std::shared_ptr<PZPuzzlePlayRecord> playRecord_;
  std::optional<AdValue> rouletteAdValue_;  // Only a rule that is on.
  int jackpotIndex_ = 0;
  std::vector<float> multiples_;
  bool isAdShowing_ = false;
  Action afterAd_;  // The claim's reply, kept while the advertisement shows.
};

}  // namespace PZ
