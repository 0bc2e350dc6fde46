/*
 * Names the game's sounds and pairs each with a clip and a volume scale, the data that
 * PZSoundControl searches by type.
 */
#pragma once

#include <vector>

#include "base/named_enum.h"
#include "platform/engine/media/audio.h"

namespace PZ {

// PZSoundControl::Play treats every value but Effect as music, while audioSource treats every
// value but Bgm as effects, so a third member would need a change in both.
PZ_ENUM(EPZSound, Bgm, Effect)

PZ_ENUM(EPZBGMSound, Login, Lobby, Credit, MainPlayNormal, MainPlayBoss, MainPlayCompetition,
        MainPlayGuide, PlayResult)

PZ_ENUM(EPZEffectSound, Connect, BaseClick, PopupOpen, MainPlayIntroStartNormal,
        MainPlayIntroStartBoss, MainPlayIntroStartCompetition, MainPlayIntroStartGuide,
        MainPlayStart, PlayResult, GetCoin, GoalIn, GimickGimickCrash, PlayerGimickCrash,
        PlayerMoveStart, PlayerMoveImpossible, GimickReflector, GimickCrackToHole,
        GimickHoleWithIce, OptionToggle, ResetProgressStart, CurrencyAnimXp, CurrencyAnimCoin,
        CurrencyAnimJackpotCoin, LevelUpPopupOpen, NewSkinPopupOpen, ShortClick, PopupClose,
        CostumeClick, HintClick, CostumeSetClick)

template <typename T>
struct PZSoundSet {
  T Type{};
  // An empty clip makes the entry count as missing: the effect stays silent, and a music request
  // stops the track.
  AudioClip Clip;
  float VolumeScale = 1;
};

// The clip of each sound. Of several entries for one sound the first counts.
struct PZSoundConfig {
  std::vector<PZSoundSet<EPZBGMSound>> BGMClips;
  std::vector<PZSoundSet<EPZEffectSound>> EffectClips;
};

}  // namespace PZ
