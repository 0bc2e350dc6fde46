/*
 * Reads the advertisement settings from JSON and answers which rule applies to the signed-in
 * player at a given placement. The lookup narrows in steps: the account's location picks the
 * country, the parity of the player id picks class A or B, and the placement picks the rule. The
 * companion's level can then switch that rule off. Account and level are read at each call, so
 * answers follow the player without the settings being loaded again.
 */
#include "app/online/cdn_ads_settings_data.h"

#include <algorithm>

#include "app/core/manager.h"
#include "app/game/tiklo_control.h"
#include "app/online/account_control.h"
#include "app/online/json_members.h"

namespace PZ {

using JsonMembers::Read;

void from_json(const nlohmann::json& json, PZCdnAdValue& rule) {
  Read(json, "key", rule.key);
  Read(json, "type", rule.type);
  Read(json, "isOn", rule.isOn);
  Read(json, "count", rule.count);
}

void from_json(const nlohmann::json& json, PZCdnAdClass& adClass) {
  Read(json, "isBannerOn", adClass.isBannerOn);
  Read(json, "adValues", adClass.adValues);
}

void from_json(const nlohmann::json& json, PZCdnAdCountry& entry) {
  Read(json, "country", entry.country);
  Read(json, "classA", entry.classA);
  Read(json, "classB", entry.classB);
}

void from_json(const nlohmann::json& json, PZCdnAdsSettingsData& data) {
  Read(json, "minimumPlayerLevel", data.minimumPlayerLevel);
  Read(json, "adCountries", data.adCountries);
}

bool PZCdnAdValue::CheckCounter(int counter) const {
  // Zero is tested first, as it cannot divide. With a count of 3, counters 3 and 6 pass while 4
  // and 5 do not; counter 0 passes too.
  return count == 0 || std::int64_t{counter} % count == 0;
}

void PZCdnAdClass::TurnOffAll() {
  isBannerOn = false;
  for (PZCdnAdValue& rule : adValues) rule.isOn = false;
}

void PZCdnAdCountry::TurnOffAll() {
  if (classA) classA->TurnOffAll();
  if (classB) classB->TurnOffAll();
}

PZCdnAdsSettingsData PZCdnAdsSettingsData::GetDefault() {
  PZCdnAdsSettingsData data;
  for (const EKXAdsCountry country : EnumMembers<EKXAdsCountry>()) {
    // Only the country is given, so both classes stay empty and GetAdClass returns null for
    // everyone.
    data.adCountries.push_back({country});
  }
  return data;
}

PZCdnAdsSettingsData PZCdnAdsSettingsData::FromJson(std::string_view text) {
  return JsonMembers::ParseOr(text, GetDefault());
}

std::int64_t PZCdnAdsSettingsData::GetClassId() {
  const auto* const account = PZManager::Find<PZAccountControl>();
  // The remainder keeps the sign of the id: 8 gives 0, 7 gives 1 and -7 gives -1. Without an
  // account control the answer is 0, the same as for an even id.
  return account ? account->playerId % 2 : 0;
}

const PZCdnAdsSettingsData::AdClass* PZCdnAdsSettingsData::GetAdClass() const {
  const auto* const account = PZManager::Find<PZAccountControl>();
  // An empty or unlisted location code counts as Default. A listed country without an entry does
  // not fall back to it: the search below fails and gives null.
  const EKXAdsCountry country = ParseEnum<EKXAdsCountry>(account ? account->locationCode : "")
                                    .value_or(EKXAdsCountry::Default);
  const auto entry = std::ranges::find(adCountries, country, &AdCountry::country);
  const std::int64_t classId = GetClassId();
  if (entry == adCountries.end() || classId < 0) return nullptr;

  const std::optional<AdClass>& adClass = classId == 0 ? entry->classA : entry->classB;
  // Points into `adCountries`, so it must not be kept across a change to that list.
  return adClass ? &*adClass : nullptr;
}

std::optional<PZCdnAdsSettingsData::AdValue> PZCdnAdsSettingsData::GetAdValue(
    EKXAdsType placement) const {
  const AdClass* const adClass = GetAdClass();
  if (!adClass) return std::nullopt;
  const auto stored = std::ranges::find(adClass->adValues, placement, &AdValue::key);
  if (stored == adClass->adValues.end()) return std::nullopt;

  // A copy, so the level check leaves the stored rule alone and the rule returns once the level
  // suffices.
  AdValue rule = *stored;
  const auto* const tiklo = PZManager::Find<PZTikloControl>();
  // With a minimum of 3, level 2 is switched off and level 3 is not. The banner flag in the class
  // does not pass through this check.
  if (tiklo && tiklo->level() < minimumPlayerLevel) rule.isOn = false;
  return rule;
}

void PZCdnAdsSettingsData::TurnOffAllAds() {
  // Changes the stored settings themselves; the earlier switches are not kept, so only loading
  // them anew brings them back.
  for (AdCountry& entry : adCountries) entry.TurnOffAll();
}

}  // namespace PZ
