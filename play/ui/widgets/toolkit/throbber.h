#pragma once

#include "app/core/throbber_control.h"
#include "platform/engine/motion/animator.h"

namespace PZ {

// The busy indicator, which lies above every scene.
class PZUIThrobber : public PZThrobberView {
  Q_OBJECT

 public:
  PZ_REF(Animator, animator)

  void Switch(bool isOn) override { SetBool(animator, "isOn", isOn); }

 protected:
  void OnCreate() override { KeepAcrossScenes(this); }
};

}  // namespace PZ
