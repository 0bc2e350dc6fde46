#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "puzzle/grid/grid_action_result.h"
#include "puzzle/grid/grid_object.h"

namespace PZ::Gameplays::GridSystem {

// A board with its objects and the history of the player's moves. A game supplies the rules.
//
// A caller may revert and apply the events of a result as it likes, as long as the world is back
// in the state in which Step or Unstep left it before either is called again.
class PZGridWorld {
 public:
  // A record for each cell (index, count, symbols), then one (symbol, X, Y) for each position
  // change of the last recorded move.
  struct Snapshot {
    std::vector<std::uint8_t> Bytes;
    int CellPartLength = 0;
    int PositionChangeCount = 0;
  };

  // A move that runs this long would never end, and costs the player its piece.
  static constexpr int MaxTicks = 128;

  // The classes must outlive the world and whatever it hands out.
  PZGridWorld(std::span<const PZGridObjectClass* const> classes,
              const PZGridObjectClass* playerClass, const PZGridObjectClass* targetClass);
  // A copy would share its objects with the original.
  PZGridWorld(const PZGridWorld&) = delete;
  PZGridWorld& operator=(const PZGridWorld&) = delete;
  virtual ~PZGridWorld() = default;

  virtual bool IsGameEnded() const = 0;
  // The events that carry out the pending move, not yet applied; none when nothing moves.
  virtual PZGridEventList Tick() = 0;
  // Whether a move may end with the board as it is.
  virtual bool IsValid() const { return true; }

  // Plays one whole move. Null when there is no player piece, the game is over, or every tick had
  // to be taken back. A result in which nothing changed its cell is not recorded.
  PZGridActionResultPtr Step(EPZGridDirection direction);
  // The same for U, D, L or R in either case; throws std::invalid_argument for anything else.
  PZGridActionResultPtr Step(char letter);
  // Takes the last recorded move back. Null when there is none.
  PZGridActionResultPtr Unstep();
  static bool CanUnstep(const PZGridActionResultPtr& result);

  bool IsValidPosition(PZGridVector position) const {
    return position.X >= 0 && position.X < Width && position.Y >= 0 && position.Y < Height;
  }
  // The active objects in a cell.
  PZGridObjectList FindObjects(PZGridVector position) const;
  template <typename Predicate>
  bool AnyObjectAt(PZGridVector position, Predicate predicate) const {
    for (const PZGridObjectPtr& object : Objects) {
      if (object->Occupies(position) && predicate(*object)) return true;
    }
    return false;
  }
  // The first object of the class, active or not, or null.
  PZGridObjectPtr PlayerObject() const { return FindFirst(*PlayerClass); }
  PZGridObjectPtr TargetObject() const { return FindFirst(*TargetClass); }

  std::unordered_set<PZGridVector> GetPlayerTickPositionSet() const;
  std::unordered_set<PZGridVector> GetPlayerStepPositionSet() const;

  // Reads a level text: UTF-8, a line for each row and a character for each cell. Rows are
  // trimmed, an empty line is skipped, and a blank one ends the level.
  void FromString(std::string text);
  // The level text of the board as it is, with the first active object of each cell.
  std::string ToString() const;
  // A letter for each recorded move.
  std::string GetSteps() const;

  // Reads the first `length` bytes, the cell part of a snapshot of a board of this world's size.
  virtual void FromBytes(std::span<const std::uint8_t> buffer, int length);
  virtual Snapshot ToBytes() const;

  int Width = 0;
  int Height = 0;
  std::shared_ptr<Events::PZGridMoveEvent> PendingMoveEvent;  // Null outside Step.
  PZGridObjectList Objects;                                   // In reading order, active or not.
  std::string InitialString;
  std::unordered_map<char, const PZGridObjectClass*> ClassByCharacter;
  const PZGridObjectClass* const PlayerClass;
  const PZGridObjectClass* const TargetClass;
  std::vector<PZGridActionResultPtr> ActionResults;  // The recorded moves, oldest first.
  std::vector<PZGridVector> PlayerTickPositions;     // The player's cell after each of their ticks.
  std::vector<PZGridVector> PlayerStepPositions;     // The player's cell after each of them.

 private:
  PZGridObjectPtr FindFirst(const PZGridObjectClass& objectClass) const;
  void CollectStepEndEvents(PZGridEventList& events);
  // Appends an object to `objects` if `symbol` stands for one.
  void Place(char symbol, PZGridVector position, PZGridObjectList& objects) const;
  void StartOver(PZGridObjectList objects);
};

}  // namespace PZ::Gameplays::GridSystem
