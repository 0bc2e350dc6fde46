#pragma once

#include "app/core/manager_config.h"

// The only tables that name every concrete class of the game.
namespace PZ {

// The controls in their start-up order, the scenes, the popups, and the data of assets/.
PZManagerConfig ShippedConfig();

// Makes the views and widgets available to the templates.
void RegisterGameTypes();

}  // namespace PZ
