#pragma once

#include "app/core/ui_component.h"
#include "platform/engine/widgets/button.h"

namespace PZ {

// A panel about a finished competition, with a button to its replay.
class PZUICompetitionResult : public PZUIComponent {
  Q_OBJECT

 public:
  PZ_REF(Button, replayButton)

  void SetReplayButton(Action action) { SetActionOrDisable(replayButton, std::move(action)); }
};

}  // namespace PZ
