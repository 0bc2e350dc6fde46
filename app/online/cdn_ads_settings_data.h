#pragma once

#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

#include "base/named_enum.h"

namespace PZ {

PZ_ENUM(EKXAdsCountry, Default, KR, US, IN)

// The places at which the game can show an advertisement.
PZ_ENUM(EKXAdsType, IngameHint, ResultSkipRoulette, ResultDefaultRoulette, ResultSpecialRoulette)

PZ_ENUM(EPZAdsType, Interstitial, Rewarded)

// The rule of one placement.
struct PZCdnAdValue {
  // Whether the placement shows on its `counter`th occasion.
  bool CheckCounter(int counter) const;

  EKXAdsType key = EKXAdsType::IngameHint;
  EPZAdsType type = EPZAdsType::Interstitial;
  bool isOn = false;
  int count = 0;  // Shows every Nth time; 0 is every time.
};

// The rules of one half of a country's players.
struct PZCdnAdClass {
  void TurnOffAll();

  bool isBannerOn = false;
  std::vector<PZCdnAdValue> adValues;
};

struct PZCdnAdCountry {
  void TurnOffAll();

  EKXAdsCountry country = EKXAdsCountry::Default;
  std::optional<PZCdnAdClass> classA;  // Players with an even id.
  std::optional<PZCdnAdClass> classB;  // Players with an odd id.
};

// adsSettings.json: which advertisements a player sees. Whatever is missing means none.
struct PZCdnAdsSettingsData {
  // Declared before this class, since inside it a nested class with member initializers does not
  // yet count as default-constructible, which std::optional<AdClass> has to know.
  using AdValue = PZCdnAdValue;
  using AdClass = PZCdnAdClass;
  using AdCountry = PZCdnAdCountry;

  // Every country, and no advertisement in any.
  static PZCdnAdsSettingsData GetDefault();
  // A text that cannot be read gives GetDefault.
  static PZCdnAdsSettingsData FromJson(std::string_view text);

  // These three are about the player who is signed in.
  static std::int64_t GetClassId();
  const AdClass* GetAdClass() const;
  // A rule reads as off while the companion's level is below `minimumPlayerLevel`.
  std::optional<AdValue> GetAdValue(EKXAdsType placement) const;
  // Nothing for a rule that is switched off, too.
  std::optional<AdValue> GetAdValueIfOn(EKXAdsType placement) const {
    const std::optional<AdValue> rule = GetAdValue(placement);
    return rule && rule->isOn ? rule : std::nullopt;
  }

  void TurnOffAllAds();

  int minimumPlayerLevel = 3;
  std::vector<AdCountry> adCountries;
};

}  // namespace PZ
