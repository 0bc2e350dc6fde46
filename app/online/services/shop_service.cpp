/*
 * Sends the shop requests, each with a single field filled in, as calls that do not wait. The
 * replies reach the caller's callback as they came, and nothing here applies their contents to the
 * game.
 */
#include "app/online/services/shop_service.h"

#include "app/core/manager.h"
#include "app/online/network_control.h"

namespace PZ {

// A refusal by the back end also arrives through `callback`, so the caller has to look at the
// result code before treating the item as bought.
void PZShopService::BuyShopItem(const std::string& productId,
                                ReplyCallback<Plovik::BuyShopItemRep> callback,
                                FailureCallback onFailure) {
  Plovik::BuyShopItemReq request;
  request.set_product_id(productId);
  PZManager::network().Request(service_, &Client::BuyShopItemAsync, request, std::move(callback),
                               /*shouldWait=*/false, std::move(onFailure));
}

void PZShopService::ClaimAdReward(const std::string& productId,
                                  ReplyCallback<Plovik::ClaimAdRewardRep> callback,
                                  FailureCallback onFailure) {
  Plovik::ClaimAdRewardReq request;
  request.set_product_id(productId);
  PZManager::network().Request(service_, &Client::ClaimAdRewardAsync, request, std::move(callback),
                               /*shouldWait=*/false, std::move(onFailure));
}

// The name is sent as given, with no check made here. Whether it is free is a separate call,
// IsPlayerNicknameAvailable in the player management service.
void PZShopService::ChangePlayerNickname(const std::string& newNickname,
                                         ReplyCallback<Plovik::ChangePlayerNicknameRep> callback,
                                         FailureCallback onFailure) {
  Plovik::ChangePlayerNicknameReq request;
  request.set_new_nickname(newNickname);
  PZManager::network().Request(service_, &Client::ChangePlayerNicknameAsync, request,
                               std::move(callback), /*shouldWait=*/false, std::move(onFailure));
}

}  // namespace PZ
