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
  void OnCreate() override { Localize(); }

 private:
  Label* label() const { return qobject_cast<Label*>(parentItem()); }
};

}  // namespace PZ
