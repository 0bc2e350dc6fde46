#pragma once

#include <string>

#include "app/core/control.h"

namespace PZ {

// Brings up player authentication, and lets each of its sign-ins go on to the back end.
class PZQorvServiceControl : public PZControl {
 public:
  void Initialize(PZManager& /*manager*/) override { StartRoutine(InitializeAsync()); }
  // A failure is logged, and leaves the handlers unregistered.
  Routine InitializeAsync();

 private:
  static void OnSignedIn();
  static void OnSignInFailed(const std::string& failure);
  static void OnSignedOut();
  static void OnExpired();
};

}  // namespace PZ
