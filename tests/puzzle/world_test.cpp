/*
 * Tests the world as a whole: what it reads and writes, what it records, how a move is taken back
 * and what it refuses. Most tests step a small world and compare its text, its events or its
 * snapshot bytes, or expect a certain exception. The last one plays random boards and compares
 * whole states through StateOf, because the text shows only one object of a shared cell.
 */
#include <random>
#include <tuple>

#include <gmock/gmock.h>

#include "puzzle/grid/grid_events.h"
#include "puzzle/plovik_world.h"

namespace PZ::Gameplays::Plovik {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using testing::StrEq;
using testing::ThrowsMessage;
using testing::UnorderedElementsAre;
using Bytes = std::vector<std::uint8_t>;

// Lists the objects in the world's own order, so a move taken back must restore that order too,
// along with the inactive objects and the player's paths.
auto StateOf(const PZGridWorld& world) {
  std::vector<std::tuple<char, int, int, bool>> objects;
  for (const PZGridObjectPtr& object : world.Objects) {
    objects.emplace_back(object->Class->Character, object->Position.X, object->Position.Y,
                         object->IsActive);
  }
  return std::tuple(objects, world.GetSteps(), world.PlayerTickPositions,
                    world.PlayerStepPositions);
}

TEST(World, ClassesAreListedByID) {
  std::string symbols;
  for (const PZGridObjectClass* objectClass : PZClass::ClassList) {
    // The number of symbols gathered so far is the next ID expected, so IDs have to run from 0
    // without gaps in the order of the list.
    EXPECT_EQ(objectClass->ID, std::ssize(symbols));
    symbols += objectClass->Character;
  }
  EXPECT_EQ(symbols, "#!*-=+?rRtTyY$SHV><Ppikjl_/&OoIKJL");
}

TEST(World, ReadsLevelTexts) {
  // Empty lines before the board are skipped, and one after its first row ends it. Blanks around a
  // row are cut off, Unicode ones too, and short rows are filled up with floor: "  #" above "! x?"
  // becomes "#...". A letter that stands for no piece is floor, and a character counts as one cell
  // however many bytes it takes.
  const std::pair<const char*, const char*> texts[] = {
      {"#!\r\n.?\r\n", "#!\n.?"},
      {"\n#!\n\n.?", "#!\n.?"},
      {"#!\n \t\n.?", "#!"},
      {"\u00a0#!\u3000\n.?", "#!\n.?"},
      {"#!\n\u00a0\u2028\n.?", "#!"},
      {"  #\n! x?", "#...\n!..?"},
      {"é!한😀?", ".!..?"},
      {"", "."},
      {" \n#", "."},
  };
  for (const auto& [text, board] : texts) EXPECT_EQ(PZPlovikWorld(text).ToString(), board) << text;
}

TEST(World, KeepsOnlyMovesThatMovedSomething) {
  PZPlovikWorld world("!*..\n....");
  // The player's path begins with the cell that it leaves, while the ice is listed only in the
  // cells that it reaches, 2 and 3.
  EXPECT_THAT(world.Step('r')->PositionChanges,
              ElementsAre(testing::FieldsAre('!', PZGridVector{0, 0}),
                          testing::FieldsAre('!', PZGridVector{1, 0}),
                          testing::FieldsAre('*', PZGridVector{2, 0}),
                          testing::FieldsAre('*', PZGridVector{3, 0})));
  // A bump still returns a result, but an empty one, and leaves no step behind: the first Unstep
  // below takes back the D.
  EXPECT_THAT(world.Step('U')->PositionChanges, IsEmpty());
  world.Step('D');
  EXPECT_THAT(world.GetPlayerStepPositionSet(),
              UnorderedElementsAre(PZGridVector{1, 0}, PZGridVector{1, 1}));
  EXPECT_THAT([&] { world.Step('x'); },
              ThrowsMessage<std::invalid_argument>(StrEq("Unexpected character in step: 'X'")));

  EXPECT_EQ(world.Unstep()->Action, EPZGridDirection::Down);
  EXPECT_THAT(world.GetPlayerTickPositionSet(), ElementsAre(PZGridVector{1, 0}));
  EXPECT_EQ(world.Unstep()->Action, EPZGridDirection::Right);
  EXPECT_EQ(world.Unstep(), nullptr);
  // Without a player on the board there is nothing to move, which gives null and no exception.
  EXPECT_EQ(PZPlovikWorld("*.?").Step('R'), nullptr);
}

TEST(World, AnEndlessMoveCostsThePlayerItsPiece) {
  // The row is long enough for the slide to use up all the ticks that a move may take. The cut-off
  // move is still recorded, so Unstep brings the piece back.
  PZPlovikWorld world('!' + std::string(200, '.'));
  EXPECT_EQ(world.Step('R')->Ticks(), PZGridWorld::MaxTicks);
  EXPECT_FALSE(world.PlayerObject()->IsActive);
  world.Unstep();
  EXPECT_EQ(world.ToString(), world.InitialString);
}

TEST(World, AResultOutlivesAResetWithoutTouchingTheNewBoard) {
  PZPlovikWorld world("!$*.=");
  // The result holds on to the objects that it moved. After Reset these are no longer the world's,
  // so reverting and applying move only the old ones.
  const PZGridActionResultPtr result = world.Step('R');
  world.Reset();
  result->RevertAll();
  EXPECT_EQ(result->Events.front()->AsPositionChange()->Mover->Position, PZGridVector::Zero);
  result->ApplyAll();
  EXPECT_EQ(world.ToString(), "!$*.=");
  EXPECT_EQ(world.GetSteps(), "");
}

TEST(World, SnapshotsKeepSharedCellsAndTheLastPath) {
  PZPlovikWorld world("!+\n.?");
  world.Step('R');
  const PZGridWorld::Snapshot snapshot = world.ToBytes();
  // Each cell gives its index, the number of its objects and their characters; an empty cell
  // counts as one '.'. That makes 3 + 4 + 3 + 3 = 13 bytes. The player's last path follows, with a
  // character, X and Y for each of its two positions.
  EXPECT_EQ(snapshot.Bytes,
            (Bytes{0, 1, '.', 1, 2, '!', '+', 2, 1, '.', 3, 1, '?', '!', 0, 0, '!', 1, 0}));
  EXPECT_EQ(snapshot.CellPartLength, 13);
  EXPECT_EQ(snapshot.PositionChangeCount, 2);

  PZPlovikWorld copy("##\n##");
  // Cell 1 announces two objects but the bytes end after one. The old board has to survive this,
  // so it may be replaced only after everything has been read.
  EXPECT_THROW(copy.FromBytes(Bytes{0, 1, '!', 1, 2, '*'}, 6), std::out_of_range);
  EXPECT_EQ(copy.ToString(), "##\n##");
  copy.FromBytes(snapshot.Bytes, snapshot.CellPartLength);
  EXPECT_EQ(copy.ToString(), ".!\n.?");
  // The text shows just the player in this cell, so the filled hole beneath it has to be found by
  // counting.
  EXPECT_EQ(copy.FindObjects({1, 0}).size(), 2);
}

TEST(World, RefusesWhatItCannotMakeSenseOf) {
  struct BareWorld : PZGridWorld {
    using PZGridWorld::PZGridWorld;
    bool IsGameEnded() const override { return false; }
    PZGridEventList Tick() override { return {}; }
  };
  const std::array twice{PZClass::Wall, PZClass::Wall};
  EXPECT_THAT([&] { BareWorld(twice, PZClass::Player, PZClass::Target); },
              ThrowsMessage<InvalidOperationError>(StrEq("'#' cannot be duplicated.")));

  BareWorld sizeless(PZClass::ClassList, PZClass::Player, PZClass::Target);
  // Cells are numbered along the rows, and a world built without a level has no width by which to
  // place them.
  EXPECT_THROW(sizeless.FromBytes(Bytes{0, 1, '!'}, 3), InvalidOperationError);

  PZPlovikWorld world("!*-");
  // Puts a second crack into the cell that already has one, a state that no level text can
  // describe with its one character per cell.
  Events::PZGridNewObjectEvent secondCrack(PZClass::Crack, world, {2, 0});
  secondCrack.Apply();
  EXPECT_THAT([&] { world.Step('R'); },
              ThrowsMessage<InvalidOperationError>(StrEq("Too many cracks: 2")));
  // Takes the added crack out of the list again, which leaves the player, the ice and the first
  // crack.
  secondCrack.Revert();
  EXPECT_EQ(world.Objects.size(), 3);

  // A rule that meets what no rule is written for says what it met.
  PZPlovikWorld odd("#=");
  const PZGridObjectPtr wall = odd.FindObjects({0, 0}).front();
  const PZGridObjectPtr hole = odd.FindObjects({1, 0}).front();
  PZGridEventList events;
  EXPECT_THAT(
      [&] { wall->GetNextMoveEvent(EPZGridDirection::Right); },
      ThrowsMessage<InvalidOperationError>(StrEq("A move of '#' going R, which cannot move so")));
  EXPECT_THAT([&] { hole->Class->OnEnter(odd, hole, wall, EPZGridDirection::Right, events); },
              ThrowsMessage<NotImplementedError>(StrEq("A hole entered by '#'")));

  EXPECT_THAT([] { PZGridExtensions::IsHorizontal(static_cast<EPZGridDirection>(7)); },
              ThrowsMessage<ArgumentOutOfRangeError>(StrEq("Unexpected value: 7")));
}

// Without closed portals and rivers, which even a bump opens.
std::string RandomLevel(std::mt19937& random) {
  // A piece that is written several times comes up more often: ice about three times as often as a
  // wall.
  constexpr std::string_view kPieces = "#***--==+?rRtTyY$SSHHVV><PPppikjl_//&";
  const std::size_t width = 3 + random() % 5;
  const std::size_t height = 3 + random() % 5;
  std::string level;
  for (std::size_t y = 0; y < height; ++y) {
    for (std::size_t x = 0; x < width; ++x) {
      // About two cells in five get a piece, which leaves room to slide.
      level += random() % 5 < 2 ? kPieces[random() % kPieces.size()] : '.';
    }
    level += '\n';
  }
  // Each row takes width + 1 characters with its line break, so the index cannot hit a break: with
  // a width of 3, row 2 starts at 8 and the player lands on 8, 9 or 10. No piece above is a
  // player, so there is exactly one.
  level[random() % height * (width + 1) + random() % width] = '!';
  return level;
}

TEST(World, EveryMoveOnRandomBoardsCanBeTakenBackAndShownAgain) {
  // The fixed seed makes a failure come back on the next run.
  std::mt19937 random(7);
  int recorded = 0;
  for (int board = 0; board < 1500; ++board) {
    PZPlovikWorld world(RandomLevel(random));
    for (int move = 0; move < 12; ++move) {
      const char letter = "UDLR"[random() % 4];
      // The level, the steps so far and the next letter are all that is needed to replay a failure
      // by hand.
      SCOPED_TRACE(world.InitialString + world.GetSteps() + letter);
      const auto before = StateOf(world);
      const PZGridActionResultPtr result = world.Step(letter);
      if (!PZGridWorld::CanUnstep(result)) {
        // A move that cannot be taken back must have left no trace at all.
        ASSERT_EQ(StateOf(world), before);
        continue;
      }
      ++recorded;
      ASSERT_TRUE(world.IsValid());
      const auto after = StateOf(world);
      result->RevertAll();
      result->ApplyAll();
      ASSERT_EQ(StateOf(world), after);
      // Compares pointers: Unstep has to hand back the very result that Step returned.
      ASSERT_EQ(world.Unstep(), result);
      ASSERT_EQ(StateOf(world), before);
      // The move was taken back only for the comparison, so it is made again and the next one
      // starts from a new position.
      world.Step(letter);
    }
  }
  // Out of 18,000 tries enough must have moved something, or the loop would pass while checking
  // next to nothing.
  EXPECT_GT(recorded, 5000);
}

}  // namespace
}  // namespace PZ::Gameplays::Plovik
