#pragma once

#include <QByteArray>
#include <future>
#include <map>
#include <memory>
#include <string>
#include <vector>

struct Mix_Chunk;

namespace PZ {

// The path of an Ogg file under assets/; empty for none.
using AudioClip = std::string;

struct Mixer;

// The sound device. Without one, which takes one log line, sources behave the same but are silent.
//
// The sound library and the forty that it loads in turn took a third of the time before main, so
// they are loaded, and the device is opened, on a worker while the game draws its first frames.
class AudioOutput {
 public:
  AudioOutput();
  AudioOutput(const AudioOutput&) = delete;
  AudioOutput& operator=(const AudioOutput&) = delete;
  ~AudioOutput();

  // The open device, once the worker has opened it; the first call waits for that. Null without a
  // device.
  const Mixer* Device() const;
  // The open device if the worker has opened it by now, without waiting. What changes the sound
  // that plays needs no more: nothing plays before the device is there.
  const Mixer* OpenedDevice() const;

 private:
  void Open();

  std::unique_ptr<Mixer> mixer_;
  bool open_ = false;
  std::string fault_;
  mutable std::future<void> opening_;
};

// A channel with a volume and a mute switch. Muting does not stop what it plays.
class AudioSource {
 public:
  explicit AudioSource(const AudioOutput& output) : output_(output) {}
  AudioSource(const AudioSource&) = delete;
  AudioSource& operator=(const AudioSource&) = delete;
  virtual ~AudioSource() = default;

  bool muted() const { return muted_; }
  void SetMuted(bool muted);
  float volume() const { return volume_; }
  void SetVolume(float volume);

  virtual bool IsPlaying() const = 0;
  virtual void Stop() = 0;
  virtual void SetPaused(bool paused) = 0;

 protected:
  const Mixer* Device() const { return output_.Device(); }
  const Mixer* OpenedDevice() const { return output_.OpenedDevice(); }
  int MixerVolume(float scale) const;
  virtual void ApplyVolume(const Mixer& mixer) = 0;

 private:
  const AudioOutput& output_;
  bool muted_ = false;
  float volume_ = 1;
};

// Streams one clip at a time, in a loop. An output has room for one.
class MusicSource : public AudioSource {
 public:
  explicit MusicSource(const AudioOutput& output);
  ~MusicSource() override;

  const AudioClip& clip() const { return clip_; }
  // From the beginning.
  void Play(const AudioClip& clip);
  bool IsPlaying() const override { return playing_ && !paused_; }
  void Stop() override;
  void SetPaused(bool paused) override;

 private:
  struct Stream;

  void ApplyVolume(const Mixer& mixer) override;

  AudioClip clip_;
  std::unique_ptr<Stream> stream_;
  bool playing_ = false;
  bool paused_ = false;
};

// Plays short clips over one another. An output has room for one.
class EffectSource : public AudioSource {
 public:
  explicit EffectSource(const AudioOutput& output);
  ~EffectSource() override;

  void PlayOneShot(const AudioClip& clip, float volumeScale);
  // Decodes the clip now, so that it plays later at no further cost.
  void Prepare(const AudioClip& clip);
  bool IsPlaying() const override;
  void Stop() override;
  void SetPaused(bool paused) override;

 private:
  using Chunk = std::unique_ptr<Mix_Chunk, void (*)(Mix_Chunk*)>;

  Mix_Chunk* Decoded(const Mixer& mixer, const AudioClip& clip);
  void ApplyVolume(const Mixer& mixer) override;

  std::map<AudioClip, Chunk> decoded_;
  std::vector<float> scaleByVoice_;
};

}  // namespace PZ
