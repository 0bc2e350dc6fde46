#include "play/ui/widgets/toolkit/text.h"

#include "app/core/content/localization_control.h"
#include "app/core/manager.h"
#include "base/text.h"

namespace PZ {

void PZUIText::Localize(const std::vector<std::string>& args) {
  const std::string key = localizationKey.toStdString();
  if (IsBlank(key)) return;
  const std::string text = PZManager::l10n().Localize(key, args);
  // The table's own tags count, but an argument may come from outside.
  args.empty() ? SetRichText(label(), text) : SetText(text);
}

void PZUIText::componentComplete() {
  PZUIComponent::componentComplete();
  if (!PZManager::hasInitialized()) return;
  Localize();
  isLocalized_ = true;
}

void PZUIText::OnCreate() {
  if (!isLocalized_) Localize();
}

}  // namespace PZ
