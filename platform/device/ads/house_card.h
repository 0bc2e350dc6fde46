#pragma once

#include "platform/engine/motion/animator.h"
#include "platform/engine/widgets/button.h"
#include "platform/engine/window/input.h"

namespace PZ {

// The game's own full-screen advertisement. It takes all input, and after `lockedSeconds` the close
// button or the back key closes it.
class HouseCard : public InputBlocker {
  Q_OBJECT

 public:
  using InputBlocker::InputBlocker;

  PZ_FIELD(float, lockedSeconds, 1.5F)
  PZ_REF(Button, closeButton)
  PZ_REF(Animator, animator)

  // `edition` counts the showings, and lets the template vary what it says.
  void Play(int edition);

  Event<> onWatched;
  Event<> onClosed;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  Routine DoPlay();
  void Close();

  bool closable_ = false;
};

}  // namespace PZ
