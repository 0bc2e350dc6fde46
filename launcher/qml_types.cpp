#include "platform/engine/qml_types.h"

#include <mutex>

#include "app/core/ui_popup.h"
#include "launcher/catalog.h"
#include "platform/device/ads/house_card.h"
#include "play/ui/widgets/switcher.h"
#include "play/ui/widgets/toolkit.h"

namespace PZ {
namespace {

void RegisterAll() {
  // Advertising
  RegisterQmlTypes<HouseCard>();

  // Toolkit
  RegisterQmlTypes<PZUISwitcher, PZUINamedSwitcher, PZUISafeArea, PZUISoundPlayer, PZUIText,
                   PZUIThrobber, PZUIPointerDownHandler>();

  // Board

  // Skins

  // Holdings and progress

  // Scene views

  // Popups
  RegisterQmlTypes<PZUIPopup, PZUIConfirmPopup>();
}

}  // namespace

void RegisterGameTypes() {
  static std::once_flag once;
  std::call_once(once, RegisterAll);
}

}  // namespace PZ
