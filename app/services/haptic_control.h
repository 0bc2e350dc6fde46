#pragma once

#include "app/core/control.h"

namespace PZ {

enum class EPZHaptic { Normal, Pop, Peek, Nope, Light, Success };

// Gives the game's vibrations, unless the player has switched them off.
class PZHapticControl : public PZControl {
 public:
  void Initialize(PZManager& manager) override;

  bool useHaptic() const;
  void SetUseHaptic(bool on);

  // Nope, Light and Success need Android; the others any phone.
  void Vibrate(EPZHaptic kind) const;
};

}  // namespace PZ
