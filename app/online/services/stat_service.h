#pragma once

#include <memory>

#include "protocol/services/stat_service.h"

namespace PZ {

// Holds the statistics client. The game makes none of its calls.
class PZStatService {
 public:
  explicit PZStatService(std::shared_ptr<Plovik::Rpc::CallInvoker> channel)
      : service_(std::move(channel)) {}

 private:
  Plovik::StatService::StatServiceClient service_;
};

}  // namespace PZ
