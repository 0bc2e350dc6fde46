#include "tools/levels/generator.h"

#include <algorithm>
#include <atomic>
#include <cmath>
#include <future>
#include <set>
#include <stdexcept>
#include <tuple>

#include "tools/levels/designer.h"
#include "tools/levels/playthrough.h"
#include "tools/levels/solver.h"

namespace PZ::Levels {
namespace {

struct Tier {
  int fewestMoves;
  int mostMoves;
  int side;  // About the width of its first boards.
  int count = 28;
};

// Where a kind of piece comes in, the puzzles start shorter and smaller than just before.
constexpr std::array<Tier, kTiers> kCurriculum{{
    {3, 7, 4},  {4, 8, 5},  {4, 8, 5},  {5, 9, 5},  {5, 9, 5},  {5, 9, 5},       {6, 9, 6},
    {5, 9, 5},  {7, 10, 6}, {6, 10, 5}, {7, 11, 6}, {6, 10, 5}, {8, 11, 6},      {7, 11, 5},
    {7, 11, 5}, {8, 12, 6}, {7, 12, 6}, {9, 13, 7}, {8, 13, 6}, {10, 14, 7, 72},
}};
constexpr int kNormalsPerBoss = 4;
constexpr int kBossSurplus = 4;  // The last boss of a tier is this much longer than its puzzles.
constexpr int kAttemptsAtNewShape = 20;
constexpr int kFirstTierWithStars = FindKind("star")->tier;

// A place in the pack, and the puzzle that has been made for it.
struct Slot {
  int tier;
  bool isBoss;
  int number;  // Among those of its tier and role,
  int count;   // of which there are this many.
  int attempts = 0;
  int positions = 0;
  Puzzle puzzle;
};

// What is known at a tier, besides walls and stars.
std::vector<const Kind*> KnownKinds(int tier) {
  std::vector<const Kind*> known;
  for (const Kind& kind : kKinds) {
    if (kind.tier > kFirstTierWithStars && kind.tier <= tier) known.push_back(&kind);
  }
  return known;
}

// A tier that brings a kind in is about that kind, at first on its own. The others take turns
// through all that is known, the newest first.
const Kind& ChooseFeature(const Slot& slot) {
  const auto fresh = std::ranges::find(kKinds, slot.tier, &Kind::tier);
  if (fresh != kKinds.end()) return *fresh;
  const std::vector<const Kind*> known = KnownKinds(slot.tier);
  return *known[known.size() - 1 - slot.number % known.size()];
}

Brief WriteBrief(const Slot& slot, const Kind& feature, Random& random) {
  const Tier& tier = kCurriculum[slot.tier - 1];
  const auto share = [&slot](int steps) { return slot.number * steps / slot.count; };
  const bool isLate = slot.isBoss || share(2) == 1;

  Brief brief{};
  // Short solutions come in few shapes, so each length gets more puzzles than the one before.
  const double ramp = std::sqrt((slot.number + 0.5) / slot.count);
  const int lengths = tier.mostMoves - tier.fewestMoves + 1;
  brief.moves = slot.isBoss ? tier.mostMoves + 1 + share(kBossSurplus)
                            : tier.fewestMoves + static_cast<int>(ramp * lengths);
  brief.width = tier.side + (slot.isBoss || (isLate && !random.OneIn(3)));
  brief.height = brief.width + random.Pick(std::array{0, 1, 1, 1});
  if (!slot.isBoss && brief.width > 5 && random.OneIn(4)) --brief.width;
  if (slot.tier >= kFirstTierWithStars) brief.stars = brief.moves < 6 ? 2 : 3;

  const std::vector<const Kind*> known = KnownKinds(slot.tier);
  if (known.empty()) return brief;
  const auto include = [&brief](const Kind* kind) {
    for (; kind && std::ranges::count(brief.kinds, kind) == 0; kind = FindKind(kind->partner)) {
      brief.kinds.push_back(kind);
    }
  };
  include(&feature);
  const bool isLesson = feature.tier == slot.tier && !slot.isBoss && share(7) == 0;
  const int guests = isLesson ? 0 : 1 + (isLate && brief.moves >= 9);
  for (int guest = 0; guest < guests && brief.kinds.size() < 3; ++guest) {
    include(random.Pick(known));
  }
  return brief;
}

// Fills in what follows from the level, and returns the number of positions on the way.
int Annotate(Puzzle& puzzle) {
  const Solver solver(puzzle.level, {.slack = 3});
  if (!solver.IsSolved()) throw std::runtime_error("This level has no solution:\n" + puzzle.level);
  puzzle.steps = solver.Steps();
  puzzle.stars = Playthrough(Layout(puzzle.level), puzzle.steps).stars;
  puzzle.alternatives = solver.Detours();
  return solver.PositionCount();
}

// Each call makes another puzzle.
void Fill(Slot& slot, int seed) {
  const Kind& feature = ChooseFeature(slot);
  while (true) {
    Random random{seed, slot.tier, slot.isBoss, slot.number, slot.attempts++};
    const std::optional<Layout> layout = Design(WriteBrief(slot, feature, random), random);
    if (!layout) continue;
    slot.puzzle = {.level = layout->Text(),
                   .tier = slot.tier,
                   .feature = std::string(feature.name),
                   .role = slot.isBoss ? "boss" : "normal"};
    slot.positions = Annotate(slot.puzzle);
    const std::string& steps = slot.puzzle.steps;
    if (TakesPart(feature, *layout, steps, Playthrough(*layout, steps))) return;
  }
}

std::vector<Slot> PlanSlots(const GeneratorOptions& options) {
  std::vector<Slot> slots;
  for (int tier = options.tier.value_or(1); tier <= options.tier.value_or(kTiers); ++tier) {
    const int normals = options.count.value_or(kCurriculum[tier - 1].count);
    for (const bool isBoss : {false, true}) {
      const int count = isBoss ? normals / kNormalsPerBoss : normals;
      for (int number = 0; number < count; ++number) slots.push_back({tier, isBoss, number, count});
    }
  }
  return slots;
}

void FillAll(std::vector<Slot>& slots, const GeneratorOptions& options) {
  std::atomic<std::size_t> next = 0;
  const auto work = [&] {
    for (std::size_t i = next++; i < slots.size(); i = next++) Fill(slots[i], options.seed);
  };
  std::vector<std::future<void>> workers;
  for (int job = 0; job < options.jobs; ++job) {
    workers.push_back(std::async(std::launch::async, work));
  }
  for (std::future<void>& worker : workers) worker.get();
}

// The same for solutions that differ only by turning or mirroring.
std::string ShapeOf(std::string steps) {
  constexpr std::string_view kLetters = "UDLR";  // Opposites side by side.
  std::array<char, kLetters.size()> names{};
  std::size_t named = 0;
  for (char& letter : steps) {
    const std::size_t direction = kLetters.find(letter);
    if (!names[direction]) {
      names[direction] = kLetters[named++];
      names[direction ^ 1] = kLetters[named++];
    }
    letter = names[direction];
  }
  return steps;
}

// Replaces each puzzle that is like an earlier one and, within reason, each whose solution has the
// shape of an earlier one in its tier.
void ReplaceRepeats(std::vector<Slot>& slots, std::set<std::string> fingerprints, int seed) {
  std::set<std::pair<int, std::string>> shapes;
  for (Slot& slot : slots) {
    const auto shape = [&slot] { return std::pair(slot.tier, ShapeOf(slot.puzzle.steps)); };
    while ((slot.attempts < kAttemptsAtNewShape && shapes.contains(shape())) ||
           !fingerprints.insert(Layout(slot.puzzle.level).Fingerprint()).second) {
      Fill(slot, seed);
    }
    shapes.insert(shape());
  }
}

}  // namespace

std::vector<Puzzle> GeneratePack(std::vector<Puzzle> guides, const GeneratorOptions& options) {
  std::vector<Puzzle> pack = std::move(guides);
  std::set<std::string> fingerprints;
  for (Puzzle& guide : pack) {
    guide.role = "guide";
    Annotate(guide);
    fingerprints.insert(Layout(guide.level).Fingerprint());
  }

  std::vector<Slot> slots = PlanSlots(options);
  FillAll(slots, options);
  ReplaceRepeats(slots, std::move(fingerprints), options.seed);
  std::ranges::stable_sort(slots, {}, [](const Slot& slot) {
    return std::tuple(slot.tier, slot.isBoss, slot.puzzle.steps.size(), slot.positions);
  });

  for (Slot& slot : slots) pack.push_back(std::move(slot.puzzle));
  for (int id = 1; Puzzle & puzzle : pack) puzzle.id = id++;
  return pack;
}

}  // namespace PZ::Levels
