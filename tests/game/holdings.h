#pragma once

#include <map>
#include <ostream>
#include <set>
#include <string>

#include "tests/support/online_game.h"

namespace PZ {

// All that a player has.
struct Holdings {
  // As the running game has them.
  static Holdings OfGame();
  // As the back end tells them to a second device of the same player.
  static Holdings OfBackend(OnlineGame& game);

  bool operator==(const Holdings&) const = default;

  std::string nickname;
  int level = 0;
  std::map<std::string, int, std::less<>> currencies;
  std::set<int> skins;
  std::set<int> wornSkins;
};

std::ostream& operator<<(std::ostream& out, const Holdings& holdings);

// Once every call has been answered, the game and each widget in sight must agree with the back
// end.
Holdings ExpectTrueHoldings(OnlineGame& game);

}  // namespace PZ
