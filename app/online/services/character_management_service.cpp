#include "app/online/services/character_management_service.h"

#include "app/core/manager.h"
#include "app/game/skin.h"
#include "app/online/network_control.h"

namespace PZ {

void PZCharacterManagementService::EquipSkinItem(const PZSkin* skin,
                                                 ReplyCallback<Plovik::EquipSkinItemRep> callback,
                                                 FailureCallback onFailure) {
  if (!skin) return;
  Plovik::EquipSkinItemReq request;
  request.set_item_id(skin->id);
  PZManager::network().Request(service_, &Client::EquipSkinItemAsync, request, std::move(callback),
                               /*shouldWait=*/false, std::move(onFailure));
}

void PZCharacterManagementService::UnequipSkinItem(
    const PZSkin* skin, ReplyCallback<Plovik::UnequipSkinItemRep> callback,
    FailureCallback onFailure) {
  if (!skin) return;
  Plovik::UnequipSkinItemReq request;
  request.set_item_id(skin->id);
  PZManager::network().Request(service_, &Client::UnequipSkinItemAsync, request,
                               std::move(callback), /*shouldWait=*/false, std::move(onFailure));
}

void PZCharacterManagementService::GetAllSkinItems(
    ReplyCallback<Plovik::GetAllSkinItemsRep> callback, FailureCallback onFailure) {
  PZManager::network().Request(service_, &Client::GetAllSkinItemsAsync,
                               Plovik::GetAllSkinItemsReq(), std::move(callback),
                               /*shouldWait=*/false, std::move(onFailure), /*showsError=*/false);
}

}  // namespace PZ
