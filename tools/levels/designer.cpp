#include "tools/levels/designer.h"

#include <algorithm>
#include <cmath>
#include <unordered_set>
#include <utility>

#include "tools/levels/playthrough.h"
#include "tools/levels/sketcher.h"
#include "tools/levels/solver.h"

namespace PZ::Levels {
namespace {

constexpr int kRoundsPerMove = 500;
constexpr double kFirstTemperature = 2.5;
constexpr double kLastTemperature = 0.4;

// More positions than this for each move of the solution cannot be held in the head.
constexpr int kPositionsPerMove = 45;

// What is thought of a layout.
struct Review {
  double score = -1000;
  bool meetsBrief = false;
  std::string steps;
};

int Distance(PZGridVector a, PZGridVector b) { return std::abs(a.X - b.X) + std::abs(a.Y - b.Y); }

// A stream or a pair of portals counts as one.
int CountPieces(const Layout& layout) {
  int count = 0;
  for (const Kind& kind : kKinds) {
    const int pieces = layout.Count(kind.symbols);
    count += IsOneWhole(kind) ? std::min(pieces, 1) : pieces;
  }
  return count;
}

// How many rows and columns hold nothing: many make a board look bare or lopsided.
int CountIdleLines(const Layout& layout) {
  std::unordered_set<int> columns, rows;
  for (int number = 0; number < layout.Area(); ++number) {
    const PZGridVector cell = layout.Cell(number);
    if (layout[cell] == kFloor) continue;
    columns.insert(cell.X);
    rows.insert(cell.Y);
  }
  return layout.Width() + layout.Height() - static_cast<int>(columns.size() + rows.size());
}

// Whether the player goes where a hole or a river was, which is the fun of filling one.
bool Crosses(const Kind& kind, const Layout& layout, const Playthrough& played) {
  return std::ranges::any_of(played.path,
                             [&](PZGridVector cell) { return kind.Has(layout[cell]); });
}

// The taste of the house: a sweeping route over the whole board, on which things happen, past
// wrong turns that tempt, with few pieces.
double Appeal(const Layout& layout, const Solver& solver, const Playthrough& played) {
  const double moves = static_cast<double>(solver.Steps().size());
  const std::unordered_set<PZGridVector> cells(played.path.begin(), played.path.end());
  const double coverage = static_cast<double>(cells.size()) / layout.Area();
  const double breadth = std::min(solver.PositionCount() / moves, moves);
  const double happenings = std::min(static_cast<double>(played.traces.size()), moves / 2);
  const int walls = layout.Count({&kWall, 1});
  const double specials = CountPieces(layout) - walls;

  const double virtues = 8 * std::min(coverage, 0.5) + 1.5 * std::log2(breadth) + 0.4 * happenings +
                         0.9 * std::min(specials, 1 + moves / 3) +
                         2.0 * Crosses(*FindKind("hole"), layout, played);
  const double vices = 0.6 * CountPieces(layout) + 0.5 * CountIdleLines(layout) +
                       0.9 * played.nudges + 1.0 * played.coasts +
                       0.3 * CountReversals(solver.Steps());
  return virtues - vices;
}

Review Judge(const Layout& layout, const Brief& brief) {
  const Solver solver(layout.Text(),
                      {.positions = kPositionsPerMove * brief.moves, .moves = brief.moves + 2});
  if (!solver.IsSolved()) return {};
  const std::string& steps = solver.Steps();
  const Playthrough played(layout, steps);

  const auto idleKinds = std::ranges::count_if(
      brief.kinds, [&](const Kind* kind) { return !TakesPart(*kind, layout, steps, played); });
  const Kind& river = *FindKind("river");
  const bool shunsRiver = layout.Count(river.symbols) > 0 && !Crosses(river, layout, played);
  // A move that is cut back is a surprise, and no solution should hang on one.
  const double flaws = 3.0 * std::abs(static_cast<int>(steps.size()) - brief.moves) +
                       8.0 * static_cast<double>(idleKinds) + 6.0 * shunsRiver +
                       4.0 * played.cutBackMoves + 2.0 * std::log2(solver.SolutionCount());
  return {Appeal(layout, solver, played) - flaws, flaws == 0, steps};
}

std::optional<Layout> Anneal(const Brief& brief, Random& random) {
  Sketcher sketcher(brief, random);
  Layout current = sketcher.Start();
  double score = Judge(current, brief).score;
  std::optional<Layout> best;
  double bestScore = score;

  const int rounds = kRoundsPerMove * brief.moves;
  for (int round = 0; round < rounds; ++round) {
    const double temperature = std::lerp(kFirstTemperature, kLastTemperature, 1.0 * round / rounds);
    Layout next = sketcher.Vary(current);
    if (random.OneIn(3)) next = sketcher.Vary(std::move(next));
    const Review review = Judge(next, brief);
    if (review.meetsBrief && (!best || review.score > bestScore)) {
      best = next;
      bestScore = review.score;
    }
    if (random.Fraction() < std::exp((review.score - score) / temperature)) {
      current = std::move(next);
      score = review.score;
    }
  }
  return best;
}

// Takes away each piece that makes no difference, and puts a wall for each that is no more.
void Tidy(Layout& layout, const Brief& brief) {
  for (int number = 0; number < layout.Area(); ++number) {
    const PZGridVector cell = layout.Cell(number);
    const Kind* kind = KindOf(layout[cell]);
    if (!kind || IsOneWhole(*kind)) continue;
    for (const char plainer : {kFloor, kWall}) {
      Layout simpler = layout;
      if (std::exchange(simpler[cell], plainer) == plainer) continue;
      if (!Judge(simpler, brief).meetsBrief) continue;
      layout = simpler;
      return Tidy(layout, brief);
    }
  }
}

// Spreads the stars evenly along the route, and apart. Returns whether there was room.
bool ScatterStars(Layout& layout, int count, const std::vector<PZGridVector>& path) {
  std::vector<PZGridVector> route;
  for (const PZGridVector cell : path) {
    if (layout[cell] == kFloor && std::ranges::count(route, cell) == 0) route.push_back(cell);
  }

  std::vector<PZGridVector> stars;
  const auto isClear = [&stars](PZGridVector cell) {
    return std::ranges::all_of(stars, [&](PZGridVector star) { return Distance(star, cell) > 1; });
  };
  for (int star = 0; star < count; ++star) {
    const auto from = route.begin() + std::ssize(route) * (2 * star + 1) / (2 * count);
    const auto cell = std::find_if(from, route.end(), isClear);
    if (cell == route.end()) return false;
    stars.push_back(*cell);
    layout[*cell] = kStar;
  }
  return true;
}

}  // namespace

std::optional<Layout> Design(const Brief& brief, Random& random) {
  std::optional<Layout> layout = Anneal(brief, random);
  if (!layout) return std::nullopt;
  Tidy(*layout, brief);
  if (CountPieces(*layout) > 2 + layout->Area() / 6) return std::nullopt;

  const Playthrough played(*layout, Judge(*layout, brief).steps);
  if (!ScatterStars(*layout, brief.stars, played.path)) return std::nullopt;
  return layout;
}

}  // namespace PZ::Levels
