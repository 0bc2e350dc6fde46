/*
 * Checks finished puzzles and maps and reports faults as text, with an empty string for none.
 * FindFault goes from the cheapest claims to the dearest: tier and role, then the board, then the
 * solution, which is played and compared with a fresh search by Solver. It stops at the first
 * fault, so later checks can rely on earlier ones. VerifyPack adds what only shows across puzzles,
 * such as repeated ids, boards that are alike and tiers that lack a role, while VerifySandbox asks
 * only for a well-formed board that can be solved.
 */
#include "tools/levels/verifier.h"

#include <algorithm>
#include <map>
#include <set>

#include <fmt/core.h>

#include "tools/levels/playthrough.h"
#include "tools/levels/solver.h"

namespace PZ::Levels {
namespace {

constexpr int kMaxWidth = 8;
constexpr int kMaxHeight = 9;
constexpr std::size_t kFewestMoves = 3;
constexpr std::size_t kFewestPuzzles = 500;

// What is wrong with a board that is dealt at `tier`, or nothing.
std::string FindBoardFault(const std::string& level, int tier) {
  const Layout layout(level);
  // Writing the parsed board out again must give the same text, so anything that Layout does not
  // preserve is a fault.
  if (layout.Text() != level) return "the level is not a plain rectangle of symbols";
  if (layout.Width() > kMaxWidth || layout.Height() > kMaxHeight) return "the board is too large";
  if (layout.Count({&kPlayer, 1}) != 1 || layout.Count({&kTarget, 1}) != 1) {
    return "there must be one player and one target";
  }
  for (const char symbol : level) {
    if (symbol == '\n' || symbol == kFloor || symbol == kPlayer || symbol == kTarget) continue;
    // Among these are closed portals and rivers, which a bump would open without a letter.
    const Kind* kind = KindOf(symbol);
    if (!kind) return fmt::format("a level may not place '{}'", symbol);
    if (kind->tier > tier) return fmt::format("the {} is not known yet", kind->name);
  }
  return {};
}

std::string FindSolutionFault(const Puzzle& puzzle) {
  const Layout layout(puzzle.level);
  const Playthrough played(layout, puzzle.steps);
  if (!played.solves) return "the steps do not solve it";
  if (puzzle.steps.size() < kFewestMoves) return "it is too short";
  // A search that reaches its limit has no steps, so its size of 0 also fails here. Solver ignores
  // stars, so a puzzle passes only if one of its shortest solutions also takes every star.
  if (Solver(puzzle.level).Steps().size() != puzzle.steps.size()) {
    return "the steps are not proved shortest";
  }
  if (played.stars != layout.Count({&kStar, 1})) return "the steps miss a star";
  if (played.stars != puzzle.stars) return "the number of stars is wrong";
  const Kind* feature = FindKind(puzzle.feature);
  // An unknown feature name gives null and must be caught before it is dereferenced.
  if (!feature || !TakesPart(*feature, layout, puzzle.steps, played)) {
    return "the feature takes no part in the solution";
  }
  for (const std::string& steps : puzzle.alternatives) {
    // Alternatives must be strictly longer and must solve the board, but they need not collect the
    // stars.
    if (steps.size() <= puzzle.steps.size() || !Playthrough(layout, steps).solves) {
      return fmt::format("{} is not a longer solution", steps);
    }
  }
  return {};
}

void CheckSupply(const std::vector<Puzzle>& pack, std::vector<std::string>& faults) {
  if (pack.size() < kFewestPuzzles) {
    faults.push_back(fmt::format("pack: fewer than {} puzzles", kFewestPuzzles));
  }
  for (int tier = 1; tier <= kTiers; ++tier) {
    const bool bringsKind = std::ranges::count(kKinds, tier, &Kind::tier) > 0;
    for (const std::string_view role : {"normal", "boss", "guide"}) {
      const auto fits = [&](const Puzzle& p) { return p.tier == tier && p.role == role; };
      // A guide is required only at a tier that introduces some kind; the other two roles are
      // required at every tier.
      if ((role != "guide" || bringsKind) && std::ranges::none_of(pack, fits)) {
        faults.push_back(fmt::format("tier {}: no {} puzzle", tier, role));
      }
    }
  }
}

}  // namespace

std::string FindFault(const Puzzle& puzzle) {
  if (puzzle.tier < 1 || puzzle.tier > kTiers) return "there is no such tier";
  if (puzzle.role != "normal" && puzzle.role != "boss" && puzzle.role != "guide") {
    return "there is no such role";
  }
  const std::string fault = FindBoardFault(puzzle.level, puzzle.tier);
  // The solution is played only on a board that passed, with exactly one player and one target.
  return fault.empty() ? FindSolutionFault(puzzle) : fault;
}

std::vector<std::string> VerifyPack(const std::vector<Puzzle>& pack) {
  std::vector<std::string> faults;
  std::set<int> ids;
  std::map<std::string, int> idByFingerprint;
  for (const Puzzle& puzzle : pack) {
    const auto report = [&](const std::string& fault) {
      faults.push_back(fmt::format("puzzle {}: {}", puzzle.id, fault));
    };
    // Only the later puzzle with a repeated id is reported. An id below 1 is never put in the set.
    if (puzzle.id < 1 || !ids.insert(puzzle.id).second) report("the id is missing or taken");
    if (const std::string fault = FindFault(puzzle); !fault.empty()) report(fault);
    // emplace keeps the first entry, so if puzzles 4, 9 and 12 are alike, both 9 and 12 are said
    // to be like 4.
    const auto [twin, isNew] =
        idByFingerprint.emplace(Layout(puzzle.level).Fingerprint(), puzzle.id);
    if (!isNew) report(fmt::format("it is like puzzle {}", twin->second));
  }
  CheckSupply(pack, faults);
  return faults;
}

std::vector<std::string> VerifySandbox(const std::vector<SandboxMap>& maps) {
  std::vector<std::string> faults;
  for (const auto& [title, level] : maps) {
    // The highest tier is passed, so no kind up to it is refused as unknown.
    std::string fault = FindBoardFault(level, kTiers);
    // Reaching the search limit counts as a fault too, even though the map might have a solution.
    if (fault.empty() && !Solver(level).IsSolved()) fault = "no solution was found";
    if (!fault.empty()) faults.push_back(fmt::format("map \"{}\": {}", title, fault));
  }
  return faults;
}

}  // namespace PZ::Levels
