#pragma once

#include <array>
#include <string_view>

namespace PZ::Levels {

// A kind of piece, as a player gets to know it.
struct Kind {
  std::string_view name;
  int tier;                  // The companion level that brings it in.
  std::string_view symbols;  // The forms in which a level places it.
  // Plainer things. A puzzle that is the same with one of them in its place does not need the kind.
  std::string_view standIns;
  // If any are listed, the kind has done its trick only once something has turned into one.
  std::string_view traces;
  // What the kind has nothing to do without.
  std::string_view partner;

  constexpr bool Has(char symbol) const { return symbols.find(symbol) != symbols.npos; }
};

inline constexpr std::array kKinds{
    Kind{"wall", 1, "#", "."},
    Kind{"star", 2, "$"},
    Kind{"ice", 3, "*", ".#"},
    Kind{"hole", 4, "=", ".#", "+", "ice"},
    Kind{"crack", 5, "-", ".#"},
    Kind{"mirror", 6, "rR", ".#"},
    Kind{"portal", 8, "Pp", ".#"},
    Kind{"wedge", 10, "tTyY", ".#"},
    Kind{"whirlpool", 12, "><", ".#"},
    Kind{"log", 14, "HV", ".#"},
    Kind{"stump", 15, "S", ".#*"},
    Kind{"river", 17, "ikjl", ".#", "IKJL", "log"},
    Kind{"trap", 19, "/", ".#*", "#", "ice"},
};

// Null when there is none.
constexpr const Kind* FindKind(std::string_view name) {
  for (const Kind& kind : kKinds) {
    if (kind.name == name) return &kind;
  }
  return nullptr;
}

constexpr const Kind* KindOf(char symbol) {
  for (const Kind& kind : kKinds) {
    if (kind.Has(symbol)) return &kind;
  }
  return nullptr;
}

}  // namespace PZ::Levels
