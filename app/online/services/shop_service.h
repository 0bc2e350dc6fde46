/*
 * Declares the purchases, the advertisement rewards and the nickname change, which share one
 * client and report through callbacks.
 */
#pragma once

#include <memory>
#include <string>

#include "app/online/services/reply_callback.h"
#include "protocol/services/shop_service.h"

namespace PZ {

// The calls that buy something.
class PZShopService {
 public:
  explicit PZShopService(std::shared_ptr<Plovik::Rpc::CallInvoker> channel)
      : service_(std::move(channel)) {}

  // `callback` and `onFailure` answer different questions: the first runs for a reply, even a
  // refusal, the second when no reply came.
  void BuyShopItem(const std::string& productId, ReplyCallback<Plovik::BuyShopItemRep> callback,
                   FailureCallback onFailure = {});
  void ClaimAdReward(const std::string& productId, ReplyCallback<Plovik::ClaimAdRewardRep> callback,
                     FailureCallback onFailure = {});
  void ChangePlayerNickname(const std::string& newNickname,
                            ReplyCallback<Plovik::ChangePlayerNicknameRep> callback,
                            FailureCallback onFailure = {});

 private:
  using Client = Plovik::ShopService::ShopServiceClient;

  // Lasts as long as the service and keeps the channel it was built with.
  Client service_;
};

}  // namespace PZ
