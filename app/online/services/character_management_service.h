#pragma once

#include <memory>

#include "app/online/services/reply_callback.h"
#include "protocol/services/character_management_service.h"

namespace PZ {

struct PZSkin;

// The calls that dress the player's character. Without a skin nothing is sent.
class PZCharacterManagementService {
 public:
  explicit PZCharacterManagementService(std::shared_ptr<Plovik::Rpc::CallInvoker> channel)
      : service_(std::move(channel)) {}

  void EquipSkinItem(const PZSkin* skin, ReplyCallback<Plovik::EquipSkinItemRep> callback,
                     FailureCallback onFailure = {});
  void UnequipSkinItem(const PZSkin* skin, ReplyCallback<Plovik::UnequipSkinItemRep> callback,
                       FailureCallback onFailure = {});
  // All that the player owns, and whether each is worn. It follows a failed change, of which the
  // player has been told, so its own failure shows nothing.
  void GetAllSkinItems(ReplyCallback<Plovik::GetAllSkinItemsRep> callback,
                       FailureCallback onFailure = {});

 private:
  using Client = Plovik::CharacterManagementService::CharacterManagementServiceClient;

  Client service_;
};

}  // namespace PZ
