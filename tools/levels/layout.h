#pragma once

#include <string>
#include <string_view>

#include "puzzle/grid/grid_vector.h"

namespace PZ::Levels {

using Gameplays::GridSystem::PZGridVector;

inline constexpr char kFloor = '.';
inline constexpr char kWall = '#';
inline constexpr char kPlayer = '!';
inline constexpr char kTarget = '?';
inline constexpr char kStar = '$';

// A level text as a rectangle of symbols, for editing and comparing.
class Layout {
 public:
  Layout(int width, int height);
  // The board that the rules make of a level text.
  explicit Layout(const std::string& level);

  int Width() const { return width_; }
  int Height() const { return height_; }
  int Area() const { return width_ * height_; }
  const std::string& Text() const { return text_; }

  // The cells are numbered in reading order.
  PZGridVector Cell(int number) const { return {number % width_, number / width_}; }
  bool Contains(PZGridVector cell) const;
  char operator[](PZGridVector cell) const { return text_[Offset(cell)]; }
  char& operator[](PZGridVector cell) { return text_[Offset(cell)]; }

  int Count(std::string_view symbols) const;
  Layout Replaced(std::string_view symbols, char replacement) const;

  // A text that is the same for levels that differ only by turning, mirroring, their stars or the
  // colour of their portals.
  std::string Fingerprint() const;

 private:
  std::size_t Offset(PZGridVector cell) const { return cell.Y * (width_ + 1) + cell.X; }
  Layout Turned() const;
  Layout Mirrored() const;

  int width_;
  int height_;
  std::string text_;
};

}  // namespace PZ::Levels
