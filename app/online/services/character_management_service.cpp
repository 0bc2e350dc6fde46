/*
 * Changes a worn skin in steps around a call: the skin control first admits the change, the equip
 * or unequip request goes out, and the outcome is reported back to the skin control. A missing
 * reply also starts a query whose answer goes to the skin control.
 */
#include "app/online/services/character_management_service.h"

#include "app/core/manager.h"
#include "app/game/skin.h"
#include "app/game/skin_control.h"
#include "app/online/network_control.h"

namespace PZ {
namespace {

// The change count is read when the question is asked, not when the answer comes, so ApplyWornSkin
// receives the count from before any change made in between.
void LearnWornSkin(PZSkinControl& skins, int partId) {
  PZCharacterManagementService* service = PZManager::network().characterManagementService();
  // The service is looked up anew, as the one that sent the change may have been replaced by now.
  // Without one, nothing is asked.
  if (!service) return;
  service->GetAllSkinItems([&skins, partId, changes = skins.ChangeCount(partId)](
                               const Plovik::GetAllSkinItemsRep& reply) {
    skins.ApplyWornSkin(partId, changes, reply);
  });
}

}  // namespace

void PZCharacterManagementService::SetEquippedSkin(const std::optional<PZSkin>& skin,
                                                   bool isEquipped) {
  PZSkinControl& skins = PZManager::skin();
  // BeginChange is tested last, so a missing skin begins nothing. Once it has returned true,
  // FinishChange has to follow; both handlers below reach it through `finish`.
  if (!skin || !skins.BeginChange(*skin, isEquipped)) return;

  // The skin is copied, because the caller's optional may be gone when the handler runs.
  const auto finish = [&skins, skin = *skin, isEquipped](bool succeeded) {
    skins.FinishChange(skin, isEquipped, succeeded);
  };
  const auto onReply = [finish](const auto& reply) {
    finish(reply.result() == Plovik::RESULT_TYPES_SUCCEEDED);
  };
  // The change is closed before LearnWornSkin reads the change count, so the query starts from the
  // state after the failed change.
  const auto onFailure = [&skins, finish, partId = skin->part().id] {
    finish(false);
    LearnWornSkin(skins, partId);
  };
  if (isEquipped) {
    // The pointer needs to last just for this call, which reads the skin's ID and does not keep
    // it.
    EquipSkinItem(&*skin, onReply, onFailure);
  } else {
    UnequipSkinItem(&*skin, onReply, onFailure);
  }
}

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
