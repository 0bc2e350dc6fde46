/*
 * Looks up a sound's clip in the configured tables and plays it on the music or the effect
 * channel. The channels hold the live switches and volumes, and PZPrefStore holds the saved ones.
 * Initialize copies the saved values to the channels, and the setters change the channel first and
 * then, where asked, the store. Until Initialize has supplied the tables, requests by sound type
 * do nothing.
 */
#include "app/core/content/sound_control.h"

#include <algorithm>

#include "app/core/manager.h"
#include "app/core/manager_config.h"
#include "app/core/storage/pref_store.h"

namespace PZ {
namespace {

template <typename T>
const PZSoundSet<T>* FindClip(const std::vector<PZSoundSet<T>>& sets, T type) {
  const auto set = std::ranges::find(sets, type, &PZSoundSet<T>::Type);
  // An empty clip in the first match counts as no clip, and later entries for the same sound
  // aren't tried. The pointer leads into the caller's vector and lasts only as long as that stays
  // unchanged.
  return set == sets.end() || set->Clip.empty() ? nullptr : &*set;
}

template <typename Value>
void Save(Value PZSoundPref::*field, Value value) {
  PZPrefStore::Update<PZSoundPref>([&](PZSoundPref& pref) { pref.*field = value; });
}

}  // namespace

void PZSoundControl::Initialize(PZManager& manager) {
  clips_ = manager.config().sound;
  ApplyStoredSettings();
  // Once the preferences are deleted, the channels would otherwise keep their old switches and
  // volumes until the next start.
  PZPrefStore::onDeletedAll().Subscribe(this, &PZSoundControl::ApplyStoredSettings);
}

void PZSoundControl::ApplyStoredSettings() {
  const auto pref = PZPrefStore::GetObject<PZSoundPref>();
  bgm_.SetMuted(!pref.bgmOn);
  bgm_.SetVolume(pref.bgmVolume);
  effects_.SetMuted(!pref.effectOn);
  effects_.SetVolume(pref.effectVolume);
}

void PZSoundControl::PlayBgm(EPZBGMSound type) {
  // Without tables a playing track goes on, whereas a sound missing from the tables stops it.
  if (!clips_) return;
  if (const auto* const set = FindClip(clips_->BGMClips, type)) {
    Play(EPZSound::Bgm, set->Clip, set->VolumeScale);
    // Also set when the track was already playing; a request that stops the music leaves the
    // earlier value.
    lastPlayedBgmType = type;
  } else {
    StopBgm();
  }
}

void PZSoundControl::PlayEffect(EPZEffectSound type) {
  if (const auto* const set = FindEffect(type)) Play(EPZSound::Effect, set->Clip, set->VolumeScale);
}

void PZSoundControl::PrepareEffect(EPZEffectSound type) {
  if (const auto* const set = FindEffect(type)) effects_.Prepare(set->Clip);
}

const PZSoundSet<EPZEffectSound>* PZSoundControl::FindEffect(EPZEffectSound type) const {
  return clips_ ? FindClip(clips_->EffectClips, type) : nullptr;
}

void PZSoundControl::Play(EPZSound soundType, const AudioClip& clip, float volumeScale) {
  if (soundType == EPZSound::Effect) {
    if (!clip.empty()) effects_.PlayOneShot(clip, volumeScale);
  } else if (clip.empty()) {
    StopBgm();
  } else if (bgm_.clip() != clip || !bgm_.IsPlaying()) {
    bgm_.Play(clip);
  }
}

void PZSoundControl::SetBgm(bool on, bool shouldSave) {
  bgm_.SetMuted(!on);
  // When this is skipped, isBgmOn still reports the stored switch, which may then differ from the
  // channel.
  if (shouldSave) Save(&PZSoundPref::bgmOn, on);
}

void PZSoundControl::SetEffect(bool on, bool shouldSave) {
  effects_.SetMuted(!on);
  if (shouldSave) Save(&PZSoundPref::effectOn, on);
}

void PZSoundControl::SetBgmVolume(float volume) {
  bgm_.SetVolume(volume);
  Save(&PZSoundPref::bgmVolume, volume);
}

void PZSoundControl::SetEffectVolume(float volume) {
  effects_.SetVolume(volume);
  Save(&PZSoundPref::effectVolume, volume);
}

bool PZSoundControl::isBgmOn() { return PZPrefStore::GetObject<PZSoundPref>().bgmOn; }

bool PZSoundControl::isEffectOn() { return PZPrefStore::GetObject<PZSoundPref>().effectOn; }

const AudioSource& PZSoundControl::audioSource(EPZSound soundType) const {
  if (soundType == EPZSound::Bgm) return bgm_;
  return effects_;
}

}  // namespace PZ
