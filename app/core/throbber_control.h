#pragma once

#include "app/core/control.h"
#include "app/core/ui_component.h"

namespace PZ {

// What the control needs of the busy indicator.
class PZThrobberView : public PZUIComponent {
 public:
  virtual void Switch(bool isOn) = 0;
};

// Switches the busy indicator that the start-up scene brought. The last caller wins.
class PZThrobberControl : public PZControl {
 public:
  void Initialize(PZManager& /*manager*/) override { ui_ = FindObject<PZThrobberView>(); }

  void Switch(bool isOn) {
    if (ui_) ui_->Switch(isOn);
  }

 private:
  QPointer<PZThrobberView> ui_;
};

}  // namespace PZ
