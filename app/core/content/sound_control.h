#pragma once

#include <optional>

#include "app/core/content/sounds.h"
#include "app/core/control.h"

namespace PZ {

// Plays the music and the effects, each on a channel with a stored switch and volume.
class PZSoundControl : public PZControl {
 public:
  void Initialize(PZManager& manager) override;

  // The track that is playing already goes on; one without a clip stops the music.
  void PlayBgm(EPZBGMSound type);
  void PlayEffect(EPZEffectSound type);
  // Decodes the effect ahead of its first play.
  void PrepareEffect(EPZEffectSound type);
  // The scale counts only for effects.
  void Play(EPZSound soundType, const AudioClip& clip, float volumeScale);

  void StopBgm() { bgm_.Stop(); }
  void PauseBgm() { bgm_.SetPaused(true); }
  void UnpauseBgm() { bgm_.SetPaused(false); }
  void StopEffect() { effects_.Stop(); }
  void PauseEffect() { effects_.SetPaused(true); }
  void UnPauseEffect() { effects_.SetPaused(false); }

  // A muted channel goes on playing, silently.
  void SetBgm(bool on, bool shouldSave);
  void SetEffect(bool on, bool shouldSave);
  void SetBgmVolume(float volume);
  void SetEffectVolume(float volume);

  bool isPlayingBgm() const { return bgm_.IsPlaying(); }
  bool isPlayingEffect() const { return effects_.IsPlaying(); }
  // The stored switches, whatever the channels do just now.
  static bool isBgmOn();
  static bool isEffectOn();
  const AudioSource& audioSource(EPZSound soundType) const;

  EPZBGMSound lastPlayedBgmType = EPZBGMSound::Login;

 private:
  // The channels' switches and volumes as stored.
  void ApplyStoredSettings();
  // The effect's clip and volume; null when the tables give it no clip.
  const PZSoundSet<EPZEffectSound>* FindEffect(EPZEffectSound type) const;

  AudioOutput output_;
  MusicSource bgm_{output_};
  EffectSource effects_{output_};
  std::optional<PZSoundConfig> clips_;
};

}  // namespace PZ
