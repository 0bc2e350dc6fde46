#pragma once

#include <string_view>

#include "app/core/ui_component.h"
#include "platform/engine/motion/animator.h"
#include "platform/engine/widgets/button.h"
#include "play/ui/widgets/toolkit/text.h"

namespace PZ {

// Pictures that come out from under a cover, stay for a while, and fade.
class PZUISplash : public PZUIComponent {
  Q_OBJECT

 public:
  PZ_REF(QQuickItem, coverImage)
  PZ_REFS(QQuickItem, splashImages)

  void StartSplash(float fadingSeconds, float stayingSeconds, Action onEnd = {});

 private:
  Routine DoSplash(float fadingSeconds, float stayingSeconds, Action onEnd);

  RoutineHandle routine_;
};

// The title screen.
class PZUILoginScene : public PZUIScene {
  Q_OBJECT

 public:
  PZ_REF(PZUISplash, splash)
  PZ_REF(PZUIText, versionText)
  PZ_REF(Animator, plovikAnimator)
  PZ_REF(Button, connectButton)

  void StartSplash(float fadingSeconds, float stayingSeconds);
  void SetVersionText(std::string_view text);
  void TriggerPlovikAnimator(std::string_view name) { SetTrigger(plovikAnimator, name); }
  // Without an action the button is hidden.
  void SetConnectButton(Action action) { SetActionOrHide(connectButton, std::move(action)); }
};

}  // namespace PZ
