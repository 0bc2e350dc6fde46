// The external forms of a world: the level text, the step string and the byte snapshot.

#include <algorithm>
#include <string_view>

#include "base/text.h"
#include "puzzle/grid/grid_world.h"

namespace PZ::Gameplays::GridSystem {
namespace {

// Also stands for an empty cell in a snapshot. Place skips it on reading unless a class uses this
// symbol.
constexpr char kEmptyCell = '.';

// Continuation bytes have the form 10xxxxxx. Skipping them makes a character of several bytes take
// one column, looked up by its first byte.
bool IsUtf8Continuation(char byte) { return (static_cast<unsigned char>(byte) & 0xC0) == 0x80; }

}  // namespace

void PZGridWorld::FromString(std::string text) {
  InitialString = std::move(text);
  PZGridObjectList objects;
  int width = 0;
  int height = 0;
  // The views point into InitialString, which must stay unchanged during the loop.
  for (std::string_view rest = InitialString; !rest.empty();) {
    const std::string_view line = rest.substr(0, rest.find('\n'));
    // The extra one drops the line break. The last line may have none: for "ab" the minimum of 3
    // and 2 removes just what is left.
    rest.remove_prefix(std::min(line.size() + 1, rest.size()));
    if (line.empty()) continue;
    const std::string_view row = TrimWhiteSpace(line);
    if (row.empty()) break;

    int column = 0;
    for (const char symbol : row) {
      if (!IsUtf8Continuation(symbol)) Place(symbol, {column++, height}, objects);
    }
    width = std::max(width, column);
    ++height;
  }
  // Even an empty text gives a board of one cell, so Width can be used as a divisor.
  Width = std::max(width, 1);
  Height = std::max(height, 1);
  StartOver(std::move(objects));
}

std::string PZGridWorld::ToString() const {
  std::string text;
  for (int y = 0; y < Height; ++y) {
    if (y > 0) text += '\n';
    text.append(static_cast<std::size_t>(Width), kEmptyCell);
  }
  // Backward, so that the first object of a cell is written last.
  const auto stride = static_cast<std::size_t>(Width) + 1;
  for (auto next = Objects.rbegin(); next != Objects.rend(); ++next) {
    const PZGridObject& object = **next;
    if (!object.IsActive || !IsValidPosition(object.Position)) continue;
    // The stride counts the line break: with a Width of 5 it is 6, and cell {2, 1} is at 1 * 6 + 2
    // = 8.
    text[object.Position.Y * stride + object.Position.X] = object.Class->Character;
  }
  return text;
}

std::string PZGridWorld::GetSteps() const {
  std::string steps;
  for (const PZGridActionResultPtr& result : ActionResults) {
    steps += PZGridExtensions::ToLetter(result->Action);
  }
  return steps;
}

void PZGridWorld::FromBytes(std::span<const std::uint8_t> buffer, int length) {
  if (Width <= 0) throw InvalidOperationError("A snapshot needs a world that has a size.");
  const auto read = [buffer](int offset) {
    if (offset >= std::ssize(buffer)) throw std::out_of_range("The snapshot is cut short.");
    return buffer[offset];
  };

  PZGridObjectList objects;
  // Each record is an index, a count and that many symbols. With a Width of 5, an index of 7 is
  // cell {2, 1}, and a count of 2 puts the next record 4 bytes on.
  for (int record = 0; record < length;) {
    const int index = read(record);
    const int count = read(record + 1);
    for (int i = 0; i < count; ++i) {
      Place(static_cast<char>(read(record + 2 + i)), {index % Width, index / Width}, objects);
    }
    record += 2 + count;
  }
  // Reached only when all records could be read, so a snapshot that is cut short leaves the world
  // as it was.
  StartOver(std::move(objects));
}

PZGridWorld::Snapshot PZGridWorld::ToBytes() const {
  Snapshot snapshot;
  // Each value is narrowed to one byte, so an index keeps its value up to 255, the last cell of a
  // 16 by 16 board.
  const auto write = [&snapshot](auto... values) {
    (snapshot.Bytes.push_back(static_cast<std::uint8_t>(values)), ...);
  };

  for (int index = 0; index < Width * Height; ++index) {
    const PZGridObjectList objects = FindObjects({index % Width, index / Width});
    if (objects.empty()) {
      write(index, 1, kEmptyCell);
      continue;
    }
    write(index, objects.size());
    for (const PZGridObjectPtr& object : objects) write(object->Class->Character);
  }
  // FromBytes takes this as its length, which keeps it from reading the position changes as cells.
  snapshot.CellPartLength = static_cast<int>(snapshot.Bytes.size());

  if (!ActionResults.empty()) {
    for (const auto& [symbol, cell] : ActionResults.back()->PositionChanges) {
      write(symbol, cell.X, cell.Y);
      ++snapshot.PositionChangeCount;
    }
  }
  return snapshot;
}

void PZGridWorld::Place(char symbol, PZGridVector position, PZGridObjectList& objects) const {
  if (const auto found = ClassByCharacter.find(symbol); found != ClassByCharacter.end()) {
    objects.push_back(std::make_shared<PZGridObject>(found->second, position));
  }
}

// The history has to go with the old objects, because its events act on them and not on the new
// ones.
void PZGridWorld::StartOver(PZGridObjectList objects) {
  Objects = std::move(objects);
  ActionResults.clear();
  PlayerTickPositions.clear();
  PlayerStepPositions.clear();
}

}  // namespace PZ::Gameplays::GridSystem
