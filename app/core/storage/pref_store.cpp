/*
 * Keeps small records as JSON text in the device's preferences. One ForEachField overload per
 * record lists its fields, and both GetObject and SetObject walk that list, so reading and writing
 * cannot disagree on names. The game tables go another way, through specializations that use the
 * plain JSON helpers. DeleteAll raises onDeletedAll last, so a listener that reads a deleted
 * record again gets its defaults.
 */
#include "app/core/storage/pref_store.h"

#include <nlohmann/json.hpp>

#include "platform/device/device.h"
#include "platform/engine/log.h"
#include "protocol/messages/dtos.h"
#include "protocol/messages/plain_json.h"

namespace PZ {
namespace {

Preferences& Store() { return Device::Get().preferences(); }

// The strings are the stored member names: with one changed, values saved earlier are no longer
// found and read as defaults. A field left out here is neither saved nor restored.
void ForEachField(PZAccountPref& record, auto visit) {
  visit("isForceSignInAnonymously", record.isForceSignInAnonymously);
  visit("lastAccountChannel", record.lastAccountChannel);
  visit("lastPlatformId", record.lastPlatformId);
}
void ForEachField(PZAdsPref& record, auto visit) {
  visit("ingamePlayNextCounter", record.ingamePlayNextCounter);
}
void ForEachField(PZSkinPref& record, auto visit) {
  visit("inventoryPopupOpenCounter", record.inventoryPopupOpenCounter);
  visit("isNewSkinWaiting", record.isNewSkinWaiting);
}
void ForEachField(PZStagePlayPref& record, auto visit) {
  visit("shouldGuideRouletteButton", record.shouldGuideRouletteButton);
}
void ForEachField(PZUnansweredClaimPref& record, auto visit) {
  visit("playRecordId", record.playRecordId);
  visit("rouletteId", record.rouletteId);
  visit("pocketIndex", record.pocketIndex);
  visit("withAds", record.withAds);
}
void ForEachField(PZUnansweredAdHintPref& record, auto visit) {
  visit("playRecordId", record.playRecordId);
  visit("numReceivedHints", record.numReceivedHints);
}
void ForEachField(PZHapticPref& record, auto visit) { visit("useHaptic", record.useHaptic); }
void ForEachField(PZNotificationPref& record, auto visit) {
  visit("useNotification", record.useNotification);
}
void ForEachField(PZSoundPref& record, auto visit) {
  visit("bgmOn", record.bgmOn);
  visit("effectOn", record.effectOn);
  visit("bgmVolume", record.bgmVolume);
  visit("effectVolume", record.effectVolume);
}

}  // namespace

template <typename T>
T PZPrefStore::GetObject() {
  const auto text = Store().Get(GetPrefId<T>());
  if (!text) return {};
  try {
    const auto json = nlohmann::json::parse(*text);
    T record;
    // Each field keeps its default when the text has no such member: {"bgmOn":false} gives a
    // PZSoundPref with bgmOn false, effectOn true and both volumes 1. A string where a number
    // belongs, or a text that is no JSON object, throws into the catch below, which gives up the
    // whole record.
    ForEachField(record, [&](const char* name, auto& field) { field = json.value(name, field); });
    return record;
  } catch (const nlohmann::json::exception& fault) {
    Log::Error("The stored record {} is damaged: {}", GetPrefId<T>(), fault.what());
    return {};
  }
}

template <typename T>
void PZPrefStore::SetObject(const T& record) {
  // ForEachField takes its record by non-const reference, so a const one has to be copied.
  T copy = record;
  nlohmann::ordered_json json;  // Keeps the members in the order of the fields.
  ForEachField(copy, [&](const char* name, const auto& field) { json[name] = field; });
  // With replace, invalid UTF-8 in a string becomes U+FFFD; the default handler would throw
  // instead.
  Store().Set(GetPrefId<T>(), json.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace));
}

// The template bodies are in this source file, so a record type must be instantiated here, or its
// callers elsewhere fail to link.
#define PZ_STORED_RECORD(T)            \
  template T PZPrefStore::GetObject(); \
  template void PZPrefStore::SetObject(const T&);

PZ_STORED_RECORD(PZAccountPref)
PZ_STORED_RECORD(PZAdsPref)
PZ_STORED_RECORD(PZSkinPref)
PZ_STORED_RECORD(PZStagePlayPref)
PZ_STORED_RECORD(PZUnansweredClaimPref)
PZ_STORED_RECORD(PZUnansweredAdHintPref)
PZ_STORED_RECORD(PZHapticPref)
PZ_STORED_RECORD(PZNotificationPref)
PZ_STORED_RECORD(PZSoundPref)

template <>
plovik::ConfigDto PZPrefStore::GetObject() {
  // With nothing stored, the parser gets an empty JSON object, which is still valid input.
  return Plovik::ParsePlainJson<plovik::ConfigDto>(
      Store().Get(GetPrefId<plovik::ConfigDto>()).value_or("{}"));
}

template <>
void PZPrefStore::SetObject(const plovik::ConfigDto& record) {
  Store().Set(GetPrefId<plovik::ConfigDto>(), Plovik::ToPlainJson(record));
}

void PZPrefStore::DeleteAll() {
  // The list is kept by hand: a new record outlives DeleteAll until it is named here.
  DeleteObject<plovik::ConfigDto>();
  DeleteObject<PZHapticPref>();
  DeleteObject<PZNotificationPref>();
  DeleteObject<PZSoundPref>();
  DeleteObject<PZAdsPref>();
  DeleteObject<PZSkinPref>();
  DeleteObject<PZStagePlayPref>();
  DeleteObject<PZUnansweredClaimPref>();
  DeleteObject<PZUnansweredAdHintPref>();
  onDeletedAll().Raise();
}

Event<>& PZPrefStore::onDeletedAll() {
  static Event<> deletedAll;
  return deletedAll;
}

bool PZPrefStore::Has(std::string_view id) { return Store().Has(id); }

void PZPrefStore::Delete(std::string_view id) { Store().Delete(id); }

}  // namespace PZ
