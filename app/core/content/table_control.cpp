/*
 * Fills PZConfigTable from the JSON text in the manager's configuration. The macros generate the
 * conversions for each struct, and Initialize runs them once, which is the only write to the
 * values that config() hands out.
 */
#include "app/core/content/table_control.h"

#include <nlohmann/json.hpp>

#include "app/core/manager.h"
#include "app/core/manager_config.h"

namespace PZ {

// The field names are the JSON keys, so renaming a field changes the format. A misspelt key goes
// unnoticed and leaves the default, but a string where a number belongs throws. Inner structs come
// before those that hold them, so that their conversions are already declared.
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE_WITH_DEFAULT(PZConfigTable::Input, expirationSeconds,
                                                moveThresholdRatio, undoThresholdSeconds,
                                                resetDurationSeconds, resetProgressThresholdSeconds)
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE_WITH_DEFAULT(PZConfigTable::Replay, autoStart,
                                                stepIntervalSeconds)
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE_WITH_DEFAULT(PZConfigTable::Network, deadlineSeconds,
                                                retryMaxAttempts, retryInitialBackoffSeconds,
                                                retryMaxBackoffSeconds, retryBackoffMultiplier)
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE_WITH_DEFAULT(PZConfigTable::Cdn, checkIntervalSeconds)
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE_WITH_DEFAULT(PZConfigTable::Notification::DailyItem,
                                                titleL10nKey, bodyL10nKey, dailyHour)
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE_WITH_DEFAULT(PZConfigTable::Notification, startHour, endHour,
                                                dailyItems)
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE_WITH_DEFAULT(PZConfigTable, input, replay, network, cdn,
                                                notification)

void PZTableControl::Initialize(PZManager& manager) {
  // Text that isn't valid JSON, even empty text, throws here.
  nlohmann::json::parse(manager.config().configTable).get_to(config_);
}

}  // namespace PZ
