#pragma once

#include <functional>
#include <optional>

#include "app/core/control.h"
#include "app/game/currency.h"
#include "app/game/models/shop.h"
#include "platform/engine/objects/event.h"

namespace PZ {

// What the popup EPZPopupType::TikloLevelUp must be besides a popup.
class PZTikloLevelUpView {
 public:
  // Shows the level, and plays its arrival once the popup shows.
  virtual void SetTikloLevelUp(int newLevel) = 0;
  // Only shows the level: what may be done ahead, while the popup waits to open.
  virtual void ShowTikloLevel(int level) = 0;

 protected:
  ~PZTikloLevelUpView() = default;
};

// Mirrors the level of the player's companion, which the back end decides. The companion's
// experience is the parts that the player holds.
class PZTikloControl : public PZControl {
 public:
  using OnLevelChanged = Event<int /*oldLevel*/, int /*newLevel*/>;

  int level() const { return level_; }
  void SetLevel(int newLevel);

  int GetMaxLevel() const;
  Plovik::Models::Handle<Plovik::Models::TikloUpgradeTemplate> FindUpgradeTemplate(int level) const;
  // Of the next level; nothing at the highest.
  std::optional<PZCurrency> GetUpgradeCost() const;
  int GetExp() const;
  // The parts that the next level needs; 0 at the highest.
  int GetNextExp() const;

  // Opens the level-up popup if one is pending, and tells whether it did. `chainedAction` runs
  // when that popup closes, or else at once.
  bool TryOpenLevelUpPopup(std::function<void()> chainedAction = {});
  // Begins to make the level-up popup that is pending, if one is, showing the present level.
  void PrepareLevelUpPopup();

  bool shouldOpenLevelUpPopup = false;
  OnLevelChanged onLevelChanged;

 private:
  int level_ = 1;
};

}  // namespace PZ
