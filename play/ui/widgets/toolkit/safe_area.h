#pragma once

#include "app/core/ui_component.h"

namespace PZ {

// Takes the part of its parent that the screen's safe area has of the screen, once.
class PZUISafeArea : public PZUIComponent {
  Q_OBJECT

 protected:
  void OnCreate() override;
};

}  // namespace PZ
