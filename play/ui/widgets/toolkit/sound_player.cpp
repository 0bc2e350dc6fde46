/*
 * Plays effect sounds by value, or by a text compared with each member's name and decimal number,
 * so value 3 answers to "3" but not to "03". Without a sound control nothing plays.
 */
#include "play/ui/widgets/toolkit/sound_player.h"

#include <string>

#include "app/core/content/sound_control.h"
#include "app/core/manager.h"

namespace PZ {

void PZUISoundPlayer::PlayEffect(EPZEffectSound effectType) {
  if (auto* const sound = PZManager::Find<PZSoundControl>()) sound->PlayEffect(effectType);
}

void PZUISoundPlayer::PlayEffect(std::string_view effectTypeName) {
  for (const EPZEffectSound effect : EnumMembers<EPZEffectSound>()) {
    if (effectTypeName == EnumName(effect) ||
        effectTypeName == std::to_string(static_cast<int>(effect))) {
      PlayEffect(effect);
    }
  }
}

}  // namespace PZ
