#pragma once

#include <QColor>

#include "app/core/ui_component.h"
#include "platform/engine/widgets/button.h"
#include "platform/engine/widgets/values.h"

namespace PZ {

// An on/off switch whose knob slides from one end of its frame to the other.
class ToggleController : public PZUIComponent {
  Q_OBJECT

 public:
  // The seconds that a click takes.
  static constexpr float t = 0.2F;

  PZ_FIELD(bool, isOn, false)
  PZ_FIELD(QColor, onColorBg)
  PZ_FIELD(QColor, offColorBg)
  PZ_REF(Graphic, toggleBgImage)
  PZ_REF(Button, toggleButton)
  PZ_REF(QQuickItem, toggle)        // The frame.
  PZ_REF(QQuickItem, handle)        // The knob, a child of the frame.
  PZ_FIELD(float, handleOffset, 0)  // Between the knob and the frame's edge.
  PZ_REF(QQuickItem, onIcon)
  PZ_REF(QQuickItem, offIcon)
  PZ_FIELD(float, speed, 0)

  void Toggle() { Toggle(!isOn, t); }
  // Raises OnToggle even when the state stays the same.
  void Toggle(bool state, float duration);

  Event<bool> OnToggle;

 protected:
  void OnCreate() override;
  void OnStart() override;

 private:
  void MoveTo(bool state, float duration);

  float onPosX_ = 0;
  float offPosX_ = 0;
};

}  // namespace PZ
