#pragma once

#include <string>

#include "app/core/control.h"
#include "app/game/tables/config_manager.h"

namespace PZ {

// Owns the back end's game tables and keeps a copy on the device, so that the back end has to send
// them only when they have changed.
class PZServerConfigControl : public PZControl {
 public:
  void Initialize(PZManager& manager) override;

  const PZConfigManager& config() const { return config_; }
  // The version of the tables held; empty asks the back end for all of them.
  const std::string& configHash() const { return config_.ConfigHash(); }
  // Loads the tables and stores them. When they do not load, it clears the hash, stores nothing
  // and throws the error on.
  void UpdateConfig(const Plovik::ConfigDto& dto);

 private:
  PZConfigManager config_;
};

}  // namespace PZ
