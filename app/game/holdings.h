#pragma once

#include <optional>

#include "protocol/messages/forward.h"

namespace PZ {
namespace PZHoldings {

// What a reply tells of the player's holdings.
struct Update {
  // None when the reply changed no item.
  const Plovik::PlayerItemCollectionDto* items = nullptr;
  // The items are all that the player holds, as on entering the game, not only those that changed.
  bool isWhole = false;
  // The companion's level, from a reply that tells it.
  std::optional<int> tikloLevel;
};

// Takes what a reply holds into the currencies, the skins and the companion's level. A level that a
// reply of changes raises is announced by the level-up popup; one learnt with the whole holdings is
// not.
void Apply(const Update& update);

// For a reply that names what it changed in `items_changed`, and may tell the companion's level.
template <class Reply>
void ApplyChanged(const Reply& reply) {
  Update update;
  if (reply.has_items_changed()) update.items = &reply.items_changed();
  if constexpr (requires { reply.tiklo_level(); }) update.tikloLevel = reply.tiklo_level();
  Apply(update);
}

}  // namespace PZHoldings
}  // namespace PZ
