#pragma once

#include <vector>

#include "app/core/control.h"
#include "app/core/manager.h"
#include "app/core/manager_config.h"

namespace PZ {

// Holds the maps of the sandbox for the whole run.
class PZSandboxControl : public PZControl {
 public:
  void Initialize(PZManager& manager) override { mapAssets = manager.config().sandbox.mapAssets; }

  std::vector<PZSandboxConfig::MapAsset> mapAssets;
};

}  // namespace PZ
