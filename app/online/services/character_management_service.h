#pragma once

#include <memory>
#include <optional>

#include "app/online/services/reply_callback.h"
#include "protocol/services/character_management_service.h"

namespace PZ {

struct PZSkin;

// The calls that dress the player's character. Without a skin nothing is sent.
class PZCharacterManagementService {
 public:
  explicit PZCharacterManagementService(std::shared_ptr<Plovik::Rpc::CallInvoker> channel)
      : service_(std::move(channel)) {}

  // Equips the skin or takes it off, in the skin control too once the back end has agreed.
  // Ignored while a change of that part is under way. After a failure, which the back end may
  // have carried out and only its reply been lost, asks what the part wears.
  void SetEquippedSkin(const std::optional<PZSkin>& skin, bool isEquipped);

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
