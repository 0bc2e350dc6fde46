#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "app/core/ui_component.h"
#include "platform/engine/widgets/label.h"

namespace PZ {

// Fills the Label that is its parent with a localised text.
class PZUIText : public PZUIComponent {
  Q_OBJECT

 public:
  PZ_FIELD(QString, localizationKey)

  // A blank key leaves the template's text.
  void Localize(const std::vector<std::string>& args = {});
  void SetText(std::string_view text) { PZ::SetText(label(), text); }

 protected:
  // As soon as it is made, so that a text made ahead is drawn while it waits; or else, before the
  // game is ready, as it wakes.
  void componentComplete() override;
  void OnCreate() override;

 private:
  Label* label() const { return qobject_cast<Label*>(parentItem()); }

  bool isLocalized_ = false;
};

}  // namespace PZ
