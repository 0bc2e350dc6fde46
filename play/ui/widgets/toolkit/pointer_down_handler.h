#pragma once

#include "app/core/ui_component.h"
#include "platform/engine/window/input.h"

namespace PZ {

// An area that answers at the press, where a button waits for the release. As a press cannot be
// taken back, it does not answer taps that go on from the screen before or from an intro, nor those
// that go on from a popup that closed (Input::IsStrayRun, Input::HasRunClosedAPopup); it still
// keeps them from what lies under.
class PZUIPointerDownHandler : public PZUIComponent {
  Q_OBJECT

 public:
  PZUIPointerDownHandler() { setAcceptedMouseButtons(Qt::AllButtons); }

  // The handlers that code adds; those of the template hang on the signal, and stay.
  Event<> onPointerDown;

 Q_SIGNALS:
  void pressed();

 protected:
  void mousePressEvent(QMouseEvent* /*event*/) override {
    if (Input::Get().IsStrayRun() || Input::Get().HasRunClosedAPopup()) return;
    Q_EMIT pressed();
    onPointerDown.Raise();
  }
};

}  // namespace PZ
