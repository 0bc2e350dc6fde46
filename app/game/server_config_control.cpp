/*
 * Fills the game tables from the copy on the device at start and from the back end's messages
 * later, and clears the hash whenever a load fails.
 */
#include "app/game/server_config_control.h"

#include "app/core/storage/pref_store.h"
#include "protocol/messages/dtos.h"

namespace PZ {

void PZServerConfigControl::Initialize(PZManager&) {
  if (!PZPrefStore::HasKey<Plovik::ConfigDto>()) return;
  try {
    config_.Reload(PZPrefStore::GetObject<Plovik::ConfigDto>());
  } catch (const std::exception& error) {
    config_.Invalidate();
    Log::Exception(error, "the stored game tables");
  }
}

void PZServerConfigControl::UpdateConfig(const Plovik::ConfigDto& dto) {
  try {
    config_.Reload(dto);
  } catch (...) {
    // Reload takes the new hash before it reads the tables, so a failure part way would leave that
    // hash beside tables that do not match it.
    config_.Invalidate();
    throw;
  }
  PZPrefStore::SetObject(dto);
}

}  // namespace PZ
