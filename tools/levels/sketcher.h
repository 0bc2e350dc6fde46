#pragma once

#include "tools/levels/designer.h"

namespace PZ::Levels {

// Draws layouts at random from the pieces of a brief, and varies them. Portals always come as one
// pair, and a river as one stream that flows inward from the edge of the board.
class Sketcher {
 public:
  Sketcher(const Brief& brief, Random& random) : brief_(brief), random_(random) {}

  Layout Start();
  Layout Vary(Layout layout);

 private:
  // A cell whose symbol satisfies `accepts`; there must be one.
  PZGridVector PickCell(const Layout& layout, bool (*accepts)(char symbol));
  void Put(Layout& layout, char symbol);
  void Add(Layout& layout, const Kind& kind);
  void Move(Layout& layout, PZGridVector cell);
  void DrawRiver(Layout& layout);

  const Brief& brief_;
  Random& random_;
};

// Whether the pieces of a kind only make sense all together.
inline bool IsOneWhole(const Kind& kind) { return kind.name == "portal" || kind.name == "river"; }

}  // namespace PZ::Levels
