#pragma once

#include <array>
#include <limits>
#include <string>
#include <vector>

namespace PZ::Levels {

struct SearchLimits {
  int positions = 500'000;
  int moves = std::numeric_limits<int>::max();
  int slack = 0;  // How many moves to search on past a shortest solution, for Detours.
};

// A breadth-first search of a level, played on the real rules. Stars do not count.
class Solver {
 public:
  enum class Outcome { Solved, Unsolvable, LimitReached };

  explicit Solver(const std::string& level, SearchLimits limits = {});

  Outcome GetOutcome() const { return outcome_; }
  bool IsSolved() const { return outcome_ == Outcome::Solved; }
  // A shortest solution, and how many are as short.
  const std::string& Steps() const { return steps_; }
  double SolutionCount() const { return solutionCount_; }
  // How many positions were met: a measure of how much there is to get lost in.
  int PositionCount() const { return static_cast<int>(nodes_.size()); }

  // For each surplus of moves up to the slack, a solution that a person might have played, where
  // there is one: it meets no position twice, and turns straight back as seldom as possible.
  std::vector<std::string> Detours() const;

 private:
  static constexpr int kNowhere = -1;
  static constexpr int kGoal = -2;

  struct Node {
    int parent = kNowhere;
    char letter = 0;  // The move from the parent.
    int depth = 0;
    double ways = 0;  // The shortest ways here, which can outgrow any integer.
    std::array<int, 4> next{kNowhere, kNowhere, kNowhere, kNowhere};  // By direction.
  };
  struct Walk;

  std::string StepsTo(int node) const;
  std::vector<int> DistancesToGoal() const;
  void Extend(Walk& walk, int node) const;

  int slack_;
  std::vector<Node> nodes_;
  Outcome outcome_ = Outcome::Unsolvable;
  std::string steps_;
  double solutionCount_ = 0;
};

// How often a step string goes straight back the way that it came.
int CountReversals(const std::string& steps);

}  // namespace PZ::Levels
