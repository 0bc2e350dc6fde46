/*
 * Finds shortest solutions by playing every move from every position it meets, breadth first.
 * Board turns the world into a compact Position and back, and the constructor numbers each new
 * Position as a node, so nodes_ becomes a graph whose edges are moves. StepsTo reads the first
 * solution from the parent links. Detours then works on the finished graph alone: it measures each
 * node's distance to the goal and uses that to prune a depth-first search for longer solutions.
 */
#include "tools/levels/solver.h"

#include <algorithm>
#include <unordered_map>

#include "puzzle/plovik_world.h"

namespace PZ::Levels {
namespace {

using namespace Gameplays::Plovik;

// A word for each piece that can change: its cell and its class, or 0 once it has left the board.
using Position = std::u32string;

// A world that can be put into any position in which it has been.
class Board {
 public:
  explicit Board(const std::string& level) : world_(level) {
    // Removed before the pieces are gathered, so that two positions never differ by these objects
    // alone.
    std::erase_if(world_.Objects, [](const PZGridObjectPtr& object) {
      return object->Class == PZClass::SubTarget;
    });
    for (const PZGridObjectPtr& object : world_.Objects) {
      // Walls are not part of a Position, which holds only as long as no move changes them.
      if (object->Class != PZClass::Wall) pieces_.push_back(object.get());
    }
  }

  bool FitsInPosition() const {
    // The largest word is cells times kClasses, and it must fit an int for Save and Load. The
    // product is taken in 64 bits so that the test itself cannot overflow.
    return std::int64_t{world_.Width} * world_.Height < std::numeric_limits<int>::max() / kClasses;
  }

  void Save(Position& position) const {
    position.clear();
    for (const PZGridObject* piece : pieces_) {
      const int cell = piece->Position.Y * world_.Width + piece->Position.X;
      // With 10 classes and a width of 8, class 4 at X 3, Y 2 is cell 19 and gives 1 + 190 + 4 =
      // 195. The 1 keeps cell 0 with class 0 apart from a piece that has left.
      position.push_back(piece->IsActive ? 1 + cell * kClasses + piece->Class->ID : 0);
    }
  }

  // Plays one move from `from`, leaves the outcome in `to`, and tells whether the move won.
  bool Try(const Position& from, EPZGridDirection direction, Position& to) {
    Load(from);
    const bool won = world_.Step(direction) && world_.IsGameEnded();
    // The outcome has to be read before Unstep takes the move back.
    Save(to);
    world_.Unstep();
    return won;
  }

 private:
  static constexpr int kClasses = PZClass::ClassList.size();

  void Load(const Position& position) {
    for (std::size_t i = 0; i < pieces_.size(); ++i) {
      PZGridObject& piece = *pieces_[i];
      piece.IsActive = position[i] != 0;
      if (!piece.IsActive) continue;
      const int word = static_cast<int>(position[i]) - 1;
      // Undoes Save: 195 becomes 194, whose remainder by 10 is class 4 and whose quotient 19 is X
      // 3, Y 2 at width 8. A class's ID must therefore be its index in ClassList.
      piece.Class = PZClass::ClassList[word % kClasses];
      piece.Position = {word / kClasses % world_.Width, word / kClasses / world_.Width};
    }
  }

  PZPlovikWorld world_;
  std::vector<PZGridObject*> pieces_;
};

char LetterOf(std::size_t direction) {
  return PZGridExtensions::ToLetter(PZGridMovement::Directions[direction]);
}

}  // namespace

Solver::Solver(const std::string& level, SearchLimits limits) : slack_(limits.slack) {
  Board board(level);
  if (!board.FitsInPosition()) {
    outcome_ = Outcome::LimitReached;
    return;
  }
  Position reached;
  board.Save(reached);
  std::unordered_map<Position, int> numbers{{reached, 0}};
  // Points at the map's keys, which an unordered_map leaves in place when it grows. The index here
  // is the same as in nodes_.
  std::vector<const Position*> positions{&numbers.begin()->first};
  nodes_.push_back({.ways = 1});

  for (int from = 0; from < PositionCount(); ++from) {
    const int depth = nodes_[from].depth + 1;
    // Without slack, a solution of 5 moves still lets all nodes at depth 4 be expanded, so that
    // every equally short solution is counted. Slack adds further layers for Detours.
    if (IsSolved() && depth > std::ssize(steps_) + slack_) return;
    if (depth > limits.moves || PositionCount() > limits.positions) {
      // A solution already found stands, though its count and the detours may then be incomplete.
      // If the loop runs out of nodes instead, the outcome stays Unsolvable.
      if (!IsSolved()) outcome_ = Outcome::LimitReached;
      return;
    }

    for (std::size_t direction = 0; direction < PZGridMovement::Directions.size(); ++direction) {
      if (board.Try(*positions[from], PZGridMovement::Directions[direction], reached)) {
        // Nodes are expanded in order of depth, so the first win is a shortest one. This must come
        // before outcome_ changes, since IsSolved reads it.
        if (!IsSolved()) steps_ = StepsTo(from) + LetterOf(direction);
        outcome_ = Outcome::Solved;
        if (depth == std::ssize(steps_)) solutionCount_ += nodes_[from].ways;
        nodes_[from].next[direction] = kGoal;
      } else if (reached != *positions[from]) {
        const auto [entry, isNew] = numbers.try_emplace(reached, PositionCount());
        if (isNew) {
          positions.push_back(&entry->first);
          nodes_.push_back({.parent = from, .letter = LetterOf(direction), .depth = depth});
        }
        // Taken only after push_back, which may move the nodes.
        Node& to = nodes_[entry->second];
        // Every way here comes from the layer above, so a node's sum is complete before it is
        // expanded: parents with 1 and 2 ways give 3. A move back to an earlier layer adds
        // nothing.
        if (to.depth == depth) to.ways += nodes_[from].ways;
        nodes_[from].next[direction] = entry->second;
      }
    }
  }
}

std::string Solver::StepsTo(int node) const {
  std::string steps;
  for (; node != 0; node = nodes_[node].parent) steps += nodes_[node].letter;
  std::ranges::reverse(steps);
  return steps;
}

// A search for the best solution of exactly `length` moves.
struct Solver::Walk {
  int length;
  const std::vector<int>& distances;
  std::vector<bool> visited;
  std::string steps;
  std::string best;
};

std::vector<std::string> Solver::Detours() const {
  if (!IsSolved()) return {};
  const std::vector<int> distances = DistancesToGoal();
  std::vector<std::string> detours;
  for (int surplus = 1; surplus <= slack_; ++surplus) {
    Walk walk{static_cast<int>(steps_.size()) + surplus, distances,
              std::vector<bool>(nodes_.size())};
    Extend(walk, 0);
    if (!walk.best.empty()) detours.push_back(walk.best);
  }
  return detours;
}

std::vector<int> Solver::DistancesToGoal() const {
  // Stands for nodes with no known way to the goal in time. Being above every length that Detours
  // asks for, it makes Extend give up on them at once.
  const int tooFar = static_cast<int>(steps_.size()) + slack_ + 1;
  std::vector<int> distances(nodes_.size(), tooFar);
  for (int distance = 1; distance < tooFar; ++distance) {
    const auto isOneCloser = [&](int next) {
      return next == kGoal || (next != kNowhere && distances[next] == distance - 1);
    };
    for (std::size_t node = 0; node < nodes_.size(); ++node) {
      // Each sweep looks only for the previous distance, so values set during the same sweep do
      // not disturb it.
      if (distances[node] == tooFar && std::ranges::any_of(nodes_[node].next, isOneCloser)) {
        distances[node] = distance;
      }
    }
  }
  return distances;
}

void Solver::Extend(Walk& walk, int node) const {
  // The two markers are negative, so both must be ruled out before the node is used as an index.
  if (node == kGoal) {
    if (std::ssize(walk.steps) == walk.length &&
        (walk.best.empty() || CountReversals(walk.steps) < CountReversals(walk.best))) {
      walk.best = walk.steps;
    }
    return;
  }
  if (node == kNowhere || walk.visited[node]) return;
  // With 4 moves made, 4 still needed and a length of 7, no solution can fit.
  if (std::ssize(walk.steps) + walk.distances[node] > walk.length) return;

  walk.visited[node] = true;
  for (std::size_t direction = 0; direction < nodes_[node].next.size(); ++direction) {
    walk.steps.push_back(LetterOf(direction));
    Extend(walk, nodes_[node].next[direction]);
    walk.steps.pop_back();
  }
  // Only the current path counts as visited; other paths may pass through this node again.
  walk.visited[node] = false;
}

int CountReversals(const std::string& steps) {
  int count = 0;
  // Pairs overlap, so "UDU" counts twice. Fewer than two steps give 0.
  for (std::size_t i = 1; i < steps.size(); ++i) {
    const std::string_view pair(&steps[i - 1], 2);
    count += pair == "UD" || pair == "DU" || pair == "LR" || pair == "RL";
  }
  return count;
}

}  // namespace PZ::Levels
