/*
 * Plays one looping piece of music and up to 24 effects at once through SDL_mixer, whose state is
 * global to the process. AudioOutput opens the device, and the sources ask HasDevice before they
 * start a sound, so the game runs on in silence without one. MusicSource keeps the file's bytes
 * while it streams them; EffectSource decodes a clip once and keeps the result. Both get their
 * loudness from MixerVolume.
 */
#include "platform/engine/audio.h"

#include <algorithm>
#include <cmath>
#include <filesystem>

#include <SDL.h>
#include <SDL_mixer.h>

#include "platform/engine/assets.h"
#include "platform/engine/log.h"

namespace PZ {
namespace {

constexpr int kSampleRate = 44'100;
constexpr int kBufferFrames = 1024;
constexpr int kVoices = 24;
constexpr int kEveryVoice = -1;
constexpr int kForever = -1;

// The reader does not copy: the bytes must outlive whatever still reads from it.
SDL_RWops* Reader(const QByteArray& bytes) {
  return SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
}

// Without a sound card ALSA fills standard error with complaints before it gives up.
void AvoidAlsaWithoutCard() {
  std::error_code ignored;
  if (!std::filesystem::exists("/dev/snd", ignored)) {
    // At this priority a driver named in the environment still wins.
    SDL_SetHintWithPriority(SDL_HINT_AUDIODRIVER, "pulseaudio", SDL_HINT_DEFAULT);
  }
}

}  // namespace

AudioOutput::AudioOutput() {
  // Leaves interrupt and termination signals to the program; it has to be set before SDL starts.
  SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
  AvoidAlsaWithoutCard();
  open_ = SDL_InitSubSystem(SDL_INIT_AUDIO) == 0 &&
          Mix_OpenAudio(kSampleRate, AUDIO_S16SYS, 2, kBufferFrames) == 0;
  if (open_) {
    Mix_AllocateChannels(kVoices);
  } else {
    Log::Info("There is no sound device; the game is silent. ({})", SDL_GetError());
  }
}

AudioOutput::~AudioOutput() {
  if (open_) Mix_CloseAudio();
  Mix_Quit();
  SDL_Quit();
}

void AudioSource::SetMuted(bool muted) {
  muted_ = muted;
  if (HasDevice()) ApplyVolume();
}

void AudioSource::SetVolume(float volume) {
  volume_ = volume;
  if (HasDevice()) ApplyVolume();
}

int AudioSource::MixerVolume(float scale) const {
  // A volume of 0.5 at a scale of 0.5 gives 0.25, which is 32 of the mixer's 128.
  const float level = muted_ ? 0 : std::clamp(volume_ * scale, 0.0F, 1.0F);
  return static_cast<int>(std::lround(level * MIX_MAX_VOLUME));
}

struct MusicSource::Stream {
  // Declared before the music, which is opened from these bytes and must be freed before them.
  QByteArray bytes;
  std::unique_ptr<Mix_Music, void (*)(Mix_Music*)> music{Mix_LoadMUS_RW(Reader(bytes), SDL_TRUE),
                                                         Mix_FreeMusic};
};

MusicSource::MusicSource(const AudioOutput& output) : AudioSource(output) {}
MusicSource::~MusicSource() = default;

void MusicSource::Play(const AudioClip& clip) {
  Stop();
  clip_ = clip;
  // Set before the device is asked for, so the state is also kept in a silent game.
  playing_ = true;
  if (!HasDevice()) return;

  stream_.reset(new Stream{ReadAsset(clip)});
  ApplyVolume();
  if (!stream_->music || Mix_PlayMusic(stream_->music.get(), kForever) != 0) {
    Log::Error("Cannot play {}: {}", clip, SDL_GetError());
  }
}

void MusicSource::Stop() {
  // Freeing the music also halts it.
  stream_.reset();
  playing_ = false;
  paused_ = false;
}

void MusicSource::SetPaused(bool paused) {
  paused_ = paused;
  if (stream_) paused ? Mix_PauseMusic() : Mix_ResumeMusic();
}

void MusicSource::ApplyVolume() { Mix_VolumeMusic(MixerVolume(1)); }

EffectSource::EffectSource(const AudioOutput& output)
    : AudioSource(output), scaleByVoice_(kVoices, 1) {}

EffectSource::~EffectSource() = default;

void EffectSource::PlayOneShot(const AudioClip& clip, float volumeScale) {
  if (!HasDevice()) return;
  Mix_Chunk* const chunk = Decoded(clip);
  // Gives -1 when all voices are busy, so a 25th effect at the same time is dropped.
  const int voice = Mix_GroupAvailable(kEveryVoice);
  if (!chunk || voice < 0) return;

  scaleByVoice_.at(voice) = volumeScale;
  // Set before the start, or the clip would begin at the volume of the voice's last one.
  Mix_Volume(voice, MixerVolume(volumeScale));
  Mix_PlayChannel(voice, chunk, 0);
}

bool EffectSource::IsPlaying() const {
  // The mixer counts paused voices as playing: with three started and all three paused, 3 > 3 is
  // false.
  return HasDevice() && Mix_Playing(kEveryVoice) > Mix_Paused(kEveryVoice);
}

void EffectSource::Stop() {
  if (HasDevice()) Mix_HaltChannel(kEveryVoice);
}

void EffectSource::SetPaused(bool paused) {
  if (HasDevice()) paused ? Mix_Pause(kEveryVoice) : Mix_Resume(kEveryVoice);
}

Mix_Chunk* EffectSource::Decoded(const AudioClip& clip) {
  auto found = decoded_.find(clip);
  if (found == decoded_.end()) {
    const QByteArray bytes = ReadAsset(clip);
    Chunk chunk(Mix_LoadWAV_RW(Reader(bytes), SDL_TRUE), Mix_FreeChunk);
    if (!chunk) Log::Error("Cannot play {}: {}", clip, SDL_GetError());
    // A clip that failed is kept as null, so it is logged once and not read again.
    found = decoded_.emplace(clip, std::move(chunk)).first;
  }
  return found->second.get();
}

void EffectSource::ApplyVolume() {
  for (int voice = 0; voice < kVoices; ++voice)
    Mix_Volume(voice, MixerVolume(scaleByVoice_[voice]));
}

}  // namespace PZ
