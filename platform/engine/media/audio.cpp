/*
 * Plays looped music and overlapping effects through SDL_mixer, which is loaded at run time into a
 * table of function pointers. A worker thread loads it and opens the device; starting or decoding
 * a sound waits for that worker, while volume and pause changes skip the mixer until it is ready.
 * Each source keeps its own volume and mute switch, so what was set early still holds for its
 * first sound. Sources refer to the output and must not outlive it.
 */
#include "platform/engine/media/audio.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <filesystem>

#include <SDL.h>
#include <SDL_mixer.h>

#include "base/shared_library.h"
#include "platform/engine/log.h"
#include "platform/engine/media/assets.h"

namespace PZ {

// The functions of SDL and its mixer that the game calls.
struct Mixer {
  // The pointer types come from the SDL headers, so calls are checked like direct ones; only the
  // name in the string ties a pointer to its function.
  explicit Mixer(const SharedLibrary& library) {
    library.Resolve(SetHint, "SDL_SetHint");
    library.Resolve(SetHintWithPriority, "SDL_SetHintWithPriority");
    library.Resolve(InitSubSystem, "SDL_InitSubSystem");
    library.Resolve(GetError, "SDL_GetError");
    library.Resolve(Quit, "SDL_Quit");
    library.Resolve(RWFromConstMem, "SDL_RWFromConstMem");
    library.Resolve(TLSCleanup, "SDL_TLSCleanup");
    library.Resolve(OpenAudio, "Mix_OpenAudio");
    library.Resolve(CloseAudio, "Mix_CloseAudio");
    library.Resolve(MixQuit, "Mix_Quit");
    library.Resolve(AllocateChannels, "Mix_AllocateChannels");
    library.Resolve(LoadMUS_RW, "Mix_LoadMUS_RW");
    library.Resolve(FreeMusic, "Mix_FreeMusic");
    library.Resolve(PlayMusic, "Mix_PlayMusic");
    library.Resolve(PauseMusic, "Mix_PauseMusic");
    library.Resolve(ResumeMusic, "Mix_ResumeMusic");
    library.Resolve(VolumeMusic, "Mix_VolumeMusic");
    library.Resolve(LoadWAV_RW, "Mix_LoadWAV_RW");
    library.Resolve(FreeChunk, "Mix_FreeChunk");
    library.Resolve(GroupAvailable, "Mix_GroupAvailable");
    library.Resolve(Volume, "Mix_Volume");
    library.Resolve(PlayChannel, "Mix_PlayChannel");
    library.Resolve(Playing, "Mix_Playing");
    library.Resolve(Paused, "Mix_Paused");
    library.Resolve(HaltChannel, "Mix_HaltChannel");
    library.Resolve(Pause, "Mix_Pause");
    library.Resolve(Resume, "Mix_Resume");
  }

  decltype(&SDL_SetHint) SetHint;
  decltype(&SDL_SetHintWithPriority) SetHintWithPriority;
  decltype(&SDL_InitSubSystem) InitSubSystem;
  decltype(&SDL_GetError) GetError;
  decltype(&SDL_Quit) Quit;
  decltype(&SDL_RWFromConstMem) RWFromConstMem;
  decltype(&SDL_TLSCleanup) TLSCleanup;
  decltype(&Mix_OpenAudio) OpenAudio;
  decltype(&Mix_CloseAudio) CloseAudio;
  decltype(&Mix_Quit) MixQuit;
  decltype(&Mix_AllocateChannels) AllocateChannels;
  decltype(&Mix_LoadMUS_RW) LoadMUS_RW;
  decltype(&Mix_FreeMusic) FreeMusic;
  decltype(&Mix_PlayMusic) PlayMusic;
  decltype(&Mix_PauseMusic) PauseMusic;
  decltype(&Mix_ResumeMusic) ResumeMusic;
  decltype(&Mix_VolumeMusic) VolumeMusic;
  decltype(&Mix_LoadWAV_RW) LoadWAV_RW;
  decltype(&Mix_FreeChunk) FreeChunk;
  decltype(&Mix_GroupAvailable) GroupAvailable;
  decltype(&Mix_Volume) Volume;
  decltype(&Mix_PlayChannel) PlayChannel;
  decltype(&Mix_Playing) Playing;
  decltype(&Mix_Paused) Paused;
  decltype(&Mix_HaltChannel) HaltChannel;
  decltype(&Mix_Pause) Pause;
  decltype(&Mix_Resume) Resume;
};

namespace {

constexpr int kSampleRate = 44'100;
// At 44,100 frames a second, 1024 frames last about 23 ms, which is the step in which sound is
// mixed.
constexpr int kBufferFrames = 1024;
constexpr int kVoices = 24;
constexpr int kEveryVoice = -1;
constexpr int kForever = -1;

// Copies nothing: the bytes must outlive whatever still reads from the result. Callers pass
// SDL_TRUE to the loader, which then frees the reader itself.
SDL_RWops* Reader(const Mixer& mixer, const QByteArray& bytes) {
  return mixer.RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
}

// Without a sound card ALSA fills standard error with complaints before it gives up.
void AvoidAlsaWithoutCard(const Mixer& mixer) {
  // With an error code, a failed check counts as no card instead of throwing.
  std::error_code ignored;
  if (!std::filesystem::exists("/dev/snd", ignored)) {
    // The default priority lets a driver chosen through the environment win.
    mixer.SetHintWithPriority(SDL_HINT_AUDIODRIVER, "pulseaudio", SDL_HINT_DEFAULT);
  }
}

}  // namespace

// The worker writes the other members, so opening_ must stay the last one declared: they are then
// initialized before the thread starts.
AudioOutput::AudioOutput() : opening_(std::async(std::launch::async, [this] { Open(); })) {}

AudioOutput::~AudioOutput() {
  // The worker uses this object until it ends. The future is no longer valid if Device() has
  // already collected it.
  if (opening_.valid()) opening_.wait();
  if (!mixer_) return;
  if (open_) mixer_->CloseAudio();
  mixer_->MixQuit();
  mixer_->Quit();
}

void AudioOutput::Open() {
  try {
    // Static, so the library stays loaded after this object is gone and the function pointers
    // copied from it remain usable.
    static const SharedLibrary library("libSDL2_mixer-2.0.so.0");
    mixer_ = std::make_unique<Mixer>(library);
  } catch (const std::exception& fault) {
    // Kept rather than logged here; Device() reports it when it collects the worker.
    fault_ = fault.what();
    return;
  }
  // SDL reads both hints while it initializes, so they must be set before InitSubSystem.
  mixer_->SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
  AvoidAlsaWithoutCard(*mixer_);
  open_ = mixer_->InitSubSystem(SDL_INIT_AUDIO) == 0 &&
          mixer_->OpenAudio(kSampleRate, AUDIO_S16SYS, 2, kBufferFrames) == 0;
  if (open_) {
    mixer_->AllocateChannels(kVoices);
  } else {
    fault_ = mixer_->GetError();
  }
  // SDL keeps an error text for each thread, which would be lost when this one ends.
  mixer_->TLSCleanup();
}

const Mixer* AudioOutput::Device() const {
  if (opening_.valid()) {
    // Collecting the result makes the future invalid, so the log line appears once, and it makes
    // the worker's writes to open_, mixer_ and fault_ visible here.
    opening_.get();
    if (!open_) Log::Info("There is no sound device; the game is silent. ({})", fault_);
  }
  return open_ ? mixer_.get() : nullptr;
}

const Mixer* AudioOutput::OpenedDevice() const {
  using namespace std::chrono_literals;
  // A zero wait just asks whether the worker is done; if so, Device() does not block.
  if (opening_.valid() && opening_.wait_for(0s) != std::future_status::ready) return nullptr;
  return Device();
}

void AudioSource::SetMuted(bool muted) {
  muted_ = muted;
  // Without an open device the value is just stored; Play and PlayOneShot apply it later.
  if (const Mixer* const mixer = OpenedDevice()) ApplyVolume(*mixer);
}

void AudioSource::SetVolume(float volume) {
  volume_ = volume;
  if (const Mixer* const mixer = OpenedDevice()) ApplyVolume(*mixer);
}

// Maps onto the mixer's range of 0 to 128: volume 0.5 with scale 0.5 gives 0.25, hence 32, while
// 0.8 with scale 2 is cut to 1, hence 128.
int AudioSource::MixerVolume(float scale) const {
  const float level = muted_ ? 0 : std::clamp(volume_ * scale, 0.0F, 1.0F);
  return static_cast<int>(std::lround(level * MIX_MAX_VOLUME));
}

// The music is decoded from the bytes while it plays, so they are declared first: made before the
// music and destroyed after it.
struct MusicSource::Stream {
  Stream(const Mixer& mixer, QByteArray encoded)
      : bytes(std::move(encoded)),
        music(mixer.LoadMUS_RW(Reader(mixer, bytes), SDL_TRUE), mixer.FreeMusic) {}

  QByteArray bytes;
  std::unique_ptr<Mix_Music, void (*)(Mix_Music*)> music;
};

MusicSource::MusicSource(const AudioOutput& output) : AudioSource(output) {}
MusicSource::~MusicSource() = default;

void MusicSource::Play(const AudioClip& clip) {
  Stop();
  clip_ = clip;
  // Set before the device is asked for, so that IsPlaying() answers the same on a silent machine.
  playing_ = true;
  const Mixer* const mixer = Device();
  if (!mixer) return;

  stream_ = std::make_unique<Stream>(*mixer, ReadAsset(clip));
  // Comes before PlayMusic, so that the first notes already have the right volume.
  ApplyVolume(*mixer);
  if (!stream_->music || mixer->PlayMusic(stream_->music.get(), kForever) != 0) {
    Log::Error("Cannot play {}: {}", clip, mixer->GetError());
  }
}

void MusicSource::Stop() {
  // Freeing the music also halts it. The clip's name stays, so clip() still tells what played
  // last.
  stream_.reset();
  playing_ = false;
  paused_ = false;
}

void MusicSource::SetPaused(bool paused) {
  paused_ = paused;
  // Only an open device makes a stream.
  if (stream_) paused ? OpenedDevice()->PauseMusic() : OpenedDevice()->ResumeMusic();
}

void MusicSource::ApplyVolume(const Mixer& mixer) { mixer.VolumeMusic(MixerVolume(1)); }

// One scale for each mixer channel, indexed by voice, so its size must match the number that
// Open() allocates.
EffectSource::EffectSource(const AudioOutput& output)
    : AudioSource(output), scaleByVoice_(kVoices, 1) {}

EffectSource::~EffectSource() = default;

void EffectSource::PlayOneShot(const AudioClip& clip, float volumeScale) {
  const Mixer* const mixer = Device();
  if (!mixer) return;
  Mix_Chunk* const chunk = Decoded(*mixer, clip);
  // Gives a free voice, or -1 when all 24 are busy; the new sound is then dropped rather than
  // cutting off another.
  const int voice = mixer->GroupAvailable(kEveryVoice);
  if (!chunk || voice < 0) return;

  // Remembered so that a later volume change keeps this sound's loudness relative to the others.
  scaleByVoice_.at(voice) = volumeScale;
  mixer->Volume(voice, MixerVolume(volumeScale));
  mixer->PlayChannel(voice, chunk, 0);
}

void EffectSource::Prepare(const AudioClip& clip) {
  if (const Mixer* const mixer = Device()) Decoded(*mixer, clip);
}

bool EffectSource::IsPlaying() const {
  const Mixer* const mixer = OpenedDevice();
  // The mixer counts paused voices as playing too: three started and all paused gives 3 > 3,
  // false; with one resumed, 3 > 2 is true.
  return mixer && mixer->Playing(kEveryVoice) > mixer->Paused(kEveryVoice);
}

void EffectSource::Stop() {
  if (const Mixer* const mixer = OpenedDevice()) mixer->HaltChannel(kEveryVoice);
}

// Acts on the voices in use now and keeps no flag, so an effect started afterwards is heard.
void EffectSource::SetPaused(bool paused) {
  const Mixer* const mixer = OpenedDevice();
  if (mixer) paused ? mixer->Pause(kEveryVoice) : mixer->Resume(kEveryVoice);
}

// A clip that cannot be decoded is stored as null, so its error is logged once and it is not tried
// again. Entries are not evicted, which keeps a chunk alive while voices play it.
Mix_Chunk* EffectSource::Decoded(const Mixer& mixer, const AudioClip& clip) {
  auto found = decoded_.find(clip);
  if (found == decoded_.end()) {
    // May go when this block ends, unlike a music stream's bytes, since LoadWAV_RW decodes the
    // whole clip into memory.
    const QByteArray bytes = ReadAsset(clip);
    Chunk chunk(mixer.LoadWAV_RW(Reader(mixer, bytes), SDL_TRUE), mixer.FreeChunk);
    if (!chunk) Log::Error("Cannot play {}: {}", clip, mixer.GetError());
    found = decoded_.emplace(clip, std::move(chunk)).first;
  }
  return found->second.get();
}

void EffectSource::ApplyVolume(const Mixer& mixer) {
  // Each voice has its own scale, so one call for every voice at once would flatten them.
  for (int voice = 0; voice < kVoices; ++voice)
    mixer.Volume(voice, MixerVolume(scaleByVoice_[voice]));
}

}  // namespace PZ
