/*
 * Passes the parts that a reply contains to the shared controls, items before the companion's
 * level.
 */
#include "app/game/holdings.h"

#include "app/core/manager.h"
#include "app/game/currency_control.h"
#include "app/game/skin_control.h"
#include "app/game/tiklo_control.h"
#include "protocol/messages/dtos.h"

namespace PZ {
namespace PZHoldings {

void Apply(const Update& update) {
  if (update.items) {
    PZManager::currency().SetToPlayer(*update.items);
    // A whole list can replace the skins, but a list of changes has to be added, as it leaves out
    // skins already held.
    if (update.isWhole) {
      PZManager::skin().SetToPlayer(*update.items);
    } else {
      PZManager::skin().AddToPlayer(*update.items);
    }
  }
  PZTikloControl& tiklo = PZManager::tiklo();
  if (update.tikloLevel && *update.tikloLevel != tiklo.level()) {
    tiklo.SetLevel(*update.tikloLevel);
    if (!update.isWhole) tiklo.shouldOpenLevelUpPopup = true;
  }
}

}  // namespace PZHoldings
}  // namespace PZ
