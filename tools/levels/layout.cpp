/*
 * Keeps a board as one string of rows joined by newlines and derives altered copies from it by
 * counting, swapping, turning and mirroring symbols. Turning and mirroring move each cell and also
 * pass its symbol through a table, as a piece with a direction must turn with the board. The
 * fingerprint builds on these copies, so it is only as good as the tables.
 */
#include "tools/levels/layout.h"

#include <algorithm>

#include "puzzle/plovik_world.h"

namespace PZ::Levels {
namespace {

// The pieces that have a direction, and what each becomes with the board.
constexpr std::string_view kDirected = "rRtTyYHV><ikjl";
// Read by index against kDirected, so the three strings must keep the same length and order. Four
// turns must lead back to the start, as in i, l, k, j, i.
constexpr std::string_view kTurnedClockwise = "RrTyYtVH><ljik";
constexpr std::string_view kMirroredSideways = "RrTtYyHV<>iklj";

char Redirect(char symbol, std::string_view images) {
  const std::size_t index = kDirected.find(symbol);
  return index == kDirected.npos ? symbol : images[index];
}

}  // namespace

Layout::Layout(int width, int height) : width_(width), height_(height) {
  for (int y = 0; y < height; ++y) text_.append(y > 0, '\n').append(width, kFloor);
}

Layout::Layout(const std::string& level) {
  const Gameplays::Plovik::PZPlovikWorld world(level);
  width_ = world.Width;
  height_ = world.Height;
  text_ = world.ToString();
}

bool Layout::Contains(PZGridVector cell) const {
  return cell.X >= 0 && cell.X < width_ && cell.Y >= 0 && cell.Y < height_;
}

int Layout::Count(std::string_view symbols) const {
  int count = 0;
  for (const char symbol : symbols) count += static_cast<int>(std::ranges::count(text_, symbol));
  return count;
}

Layout Layout::Replaced(std::string_view symbols, char replacement) const {
  Layout result = *this;
  for (const char symbol : symbols) std::ranges::replace(result.text_, symbol, replacement);
  return result;
}

// Takes the least text of eight views, four turns each with its mirror image; the fourth turn
// restores the starting view.
std::string Layout::Fingerprint() const {
  Layout view = Replaced({&kStar, 1}, kFloor).Replaced("p", 'P');
  std::string least = view.text_;
  for (int quarter = 0; quarter < 4; ++quarter) {
    view = view.Turned();
    least = std::min({least, view.text_, view.Mirrored().text_});
  }
  return least;
}

Layout Layout::Turned() const {
  Layout result(height_, width_);
  for (int number = 0; number < Area(); ++number) {
    const PZGridVector cell = Cell(number);
    // On a board 3 wide and 2 high, the top right cell (2, 0) lands at (1, 2), the bottom right of
    // the turned one.
    result[{height_ - 1 - cell.Y, cell.X}] = Redirect((*this)[cell], kTurnedClockwise);
  }
  return result;
}

Layout Layout::Mirrored() const {
  Layout result(width_, height_);
  for (int number = 0; number < Area(); ++number) {
    const PZGridVector cell = Cell(number);
    result[{width_ - 1 - cell.X, cell.Y}] = Redirect((*this)[cell], kMirroredSideways);
  }
  return result;
}

}  // namespace PZ::Levels
