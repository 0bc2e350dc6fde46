#pragma once

#include <string>
#include <vector>

#include "app/core/control.h"

namespace PZ {

// The client's tuning values. One that the text leaves out is 0, false or empty.
struct PZConfigTable {
  struct Input {
    float expirationSeconds = 0;   // How long a command may wait for the board.
    float moveThresholdRatio = 0;  // The shortest swipe, as a share of the screen's width.
    float undoThresholdSeconds = 0;
    float resetDurationSeconds = 0;
    float resetProgressThresholdSeconds = 0;
  };

  struct Replay {
    bool autoStart = false;
    float stepIntervalSeconds = 0;
  };

  struct Network {
    float deadlineSeconds = 0;
    int retryMaxAttempts = 0;
    float retryInitialBackoffSeconds = 0;
    float retryMaxBackoffSeconds = 0;
    float retryBackoffMultiplier = 0;
  };

  struct Cdn {
    float checkIntervalSeconds = 0;
  };

  struct Notification {
    struct DailyItem {
      std::string titleL10nKey;
      std::string bodyL10nKey;
      int dailyHour = 0;
    };

    int startHour = 0;
    int endHour = 0;  // The first hour that is too late.
    std::vector<DailyItem> dailyItems;
  };

  Input input;
  Replay replay;
  Network network;
  Cdn cdn;
  Notification notification;
};

// Reads the tuning table at start-up and serves it from then on, to any thread.
class PZTableControl : public PZControl {
 public:
  void Initialize(PZManager& manager) override;

  const PZConfigTable& config() const { return config_; }

 private:
  PZConfigTable config_;
};

}  // namespace PZ
