/*
 * Checks the names of the popup templates against EPZPopupType, logging mismatches without
 * stopping.
 */
#include "app/core/manager_config.h"

namespace PZ {

void PZManagerConfig::Validate() const {
  for (const NamedTemplate& entry : popupTemplates) {
    if (!ParseEnum<EPZPopupType>(entry.name)) {
      Log::Error("{}\" doesn't exist in EPZPopupType.", entry.name);
    }
  }
}

}  // namespace PZ
