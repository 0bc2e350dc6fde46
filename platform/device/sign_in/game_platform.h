#pragma once

#include <functional>
#include <string>

#include "base/routine.h"

namespace PZ {

// The phone's game platform, which knows who holds the phone.
class GamePlatform {
 public:
  struct Configuration {
    bool requestIdToken = false;
    bool debugLog = false;
  };

  struct LocalUser {
    bool authenticated = false;
    std::string id;
    std::string idToken;  // Proves the id to other services.
  };

  virtual ~GamePlatform() = default;

  // Makes this the application's social platform.
  virtual void Activate(const Configuration& configuration) = 0;
  // Signs the local user in, and tells `callback` on a later frame whether that worked.
  virtual Routine Authenticate(std::function<void(bool)> callback) = 0;
  virtual LocalUser localUser() const = 0;
};

// The game platform of a device that has none: nobody can sign in.
class AbsentGamePlatform : public GamePlatform {
 public:
  void Activate(const Configuration& /*configuration*/) override {}
  Routine Authenticate(std::function<void(bool)> callback) override {
    co_await NextFrame();
    callback(false);
  }
  LocalUser localUser() const override { return {}; }
};

}  // namespace PZ
