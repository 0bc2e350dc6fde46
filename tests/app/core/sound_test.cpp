/*
 * Plays music and effects with SDL's disk driver, which writes the output to a file, and takes a
 * recording of nothing but zero bytes for silence. On this rest the tests of muting, of stored
 * settings and of their deletion during play. Missing clips, a missing device and the vibrations
 * of each platform are checked in the log instead.
 */
#include <QFile>

#include "app/core/content/sound_control.h"
#include "app/core/manager.h"
#include "app/core/storage/pref_store.h"
#include "app/services/haptic_control.h"
#include "tests/support/offline_test.h"

namespace PZ {
namespace {

// Has SDL write what would be heard into a file.
class Sound : public OfflineTest {
 protected:
  Sound() {
    // SDL reads these variables when it opens its audio, so they are set before SetUp starts the
    // game.
    qputenv("SDL_AUDIODRIVER", "disk");
    qputenv("SDL_DISKAUDIOFILE", QFile::encodeName(recording.fileName()));
    qputenv("SDL_DISKAUDIODELAY", "1");
  }
  // The environment belongs to the whole process, so later tests must not inherit the disk driver.
  ~Sound() override { qputenv("SDL_AUDIODRIVER", "dummy"); }

  // Whether anything is heard in the recording up to a second from now.
  bool IsHeard() {
    // 44,100 frames of four bytes each, which makes 176,400 bytes for a second.
    constexpr qint64 kBytesPerSecond = 44'100 * 4;
    const qint64 enough = recording.size() + kBytesPerSecond;
    game.StepUntil([&] { return recording.size() > enough; }, "the recording");
    EXPECT_TRUE(recording.open(QFile::ReadOnly));
    // Reads from the very beginning, not just the last second. Once something has been heard the
    // answer stays true until a new start begins the recording afresh, so a test checks for
    // silence first.
    const QByteArray samples = recording.readAll();
    recording.close();
    return samples.count('\0') < samples.size();
  }

  QTemporaryDir folder;
  QFile recording{folder.filePath("sound.raw")};
};

TEST_F(Sound, MusicAndEffectsReachTheDevice) {
  EXPECT_FALSE(IsHeard());
  PZManager::sound().PlayEffect(EPZEffectSound::GoalIn);
  EXPECT_TRUE(IsHeard());

  game.StartUp();
  EXPECT_FALSE(IsHeard());
  PZManager::sound().PlayBgm(EPZBGMSound::Lobby);
  EXPECT_TRUE(IsHeard());
}

TEST_F(Sound, ChannelsMutedInAnEarlierRunPlaySilently) {
  // The second argument has the setting stored, which is how it outlives the restart.
  PZManager::sound().SetBgm(false, true);
  PZManager::sound().SetEffect(false, true);
  game.StartUp();

  PZSoundControl& sound = PZManager::sound();
  sound.PlayBgm(EPZBGMSound::Lobby);
  sound.PlayEffect(EPZEffectSound::GoalIn);
  EXPECT_FALSE(IsHeard());
  // Muted music still counts as playing, so it can be heard as soon as the channel is unmuted.
  EXPECT_TRUE(sound.isPlayingBgm());

  // Unmutes the channel without storing that, so the setting still says off.
  sound.SetBgm(true, false);
  EXPECT_TRUE(IsHeard());
  EXPECT_FALSE(sound.isBgmOn());
}

// As after an account's deletion, with the game going on.
TEST_F(Sound, ChannelsFollowTheStoredSettingsWhenTheRecordsAreDeleted) {
  game.StartUp();
  PZSoundControl& sound = PZManager::sound();
  sound.SetBgm(false, true);
  sound.SetEffect(false, true);
  sound.SetEffectVolume(0.5F);
  sound.PlayBgm(EPZBGMSound::Lobby);
  EXPECT_FALSE(IsHeard());

  // No restart follows: the open channels themselves must return to the defaults, and the music
  // that began muted must become audible without being played again.
  PZPrefStore::DeleteAll();
  EXPECT_TRUE(sound.isBgmOn() && sound.isEffectOn());
  for (const auto channel : {EPZSound::Bgm, EPZSound::Effect}) {
    EXPECT_FALSE(sound.audioSource(channel).muted()) << EnumName(channel);
    EXPECT_EQ(sound.audioSource(channel).volume(), 1.0F) << EnumName(channel);
  }
  EXPECT_TRUE(IsHeard());
}

TEST_F(Sound, EveryClipOfTheGameCanBePlayed) {
  for (const auto effect : EnumMembers<EPZEffectSound>()) {
    PZManager::sound().PlayEffect(effect);
    PZManager::sound().StopEffect();
  }
  for (const auto track : EnumMembers<EPZBGMSound>()) {
    PZManager::sound().PlayBgm(track);
    EXPECT_EQ(PZManager::sound().lastPlayedBgmType, track);
  }
  // A clip that fails to play is only reported in the log, hence the check there.
  EXPECT_FALSE(game.log.Contains("Cannot play"));
}

TEST_F(Sound, WithoutADeviceTheGameSaysSoOnceAndGoesOn) {
  // No driver has this name, so SDL cannot open a device.
  qputenv("SDL_AUDIODRIVER", "none");
  game.options.config.sound->BGMClips.resize(1);
  game.StartUp();

  PZSoundControl& sound = PZManager::sound();
  sound.PlayEffect(EPZEffectSound::GoalIn);
  sound.PlayBgm(EPZBGMSound::Login);
  // The state of the music is kept even though nothing can sound.
  EXPECT_TRUE(sound.isPlayingBgm());
  sound.PlayBgm(EPZBGMSound::Lobby);  // It has no clip now.
  EXPECT_FALSE(sound.isPlayingBgm());
  EXPECT_EQ(game.log.Count("no sound device"), 1);
}

using Haptics = OfflineTest;

TEST_F(Haptics, EachPlatformGivesTheKindsThatItHas) {
  const auto vibrations = [&](Platform platform) {
    game.options.deployment.platform = platform;
    game.StartUp();
    // The log is kept over the restarts, so only the difference belongs to this platform.
    const int before = game.log.Count("[Vibration]");
    for (int kind = 0; kind <= 6; ++kind) PZManager::Haptic().Vibrate(EPZHaptic{kind});
    return game.log.Count("[Vibration]") - before;
  };
  EXPECT_EQ(vibrations(Platform::Desktop), 0);
  EXPECT_EQ(vibrations(Platform::IPhone), 3);
  EXPECT_EQ(vibrations(Platform::Android), 6);
  // The times alternate between pause and vibration: after no delay come three pulses of 12 ms,
  // 100 ms apart.
  EXPECT_EQ(game.log.Count("pattern 0, 12, 100, 12, 100, 12 ms"), 1);

  PZManager::Haptic().SetUseHaptic(false);
  // The restart inside the helper does not turn vibration on again.
  EXPECT_EQ(vibrations(Platform::Android), 0);
}

}  // namespace
}  // namespace PZ
