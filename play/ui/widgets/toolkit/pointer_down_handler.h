#pragma once

#include "app/core/ui_component.h"

namespace PZ {

// An area that answers at the press, where a button waits for the release.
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
    Q_EMIT pressed();
    onPointerDown.Raise();
  }
};

}  // namespace PZ
