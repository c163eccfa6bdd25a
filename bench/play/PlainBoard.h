#pragma once

// The plain reference the board benchmarks measure against: a match-3 written the straightforward way, on a
// flat grid of colours (row 0 at the bottom, 0 for an empty cell). All moves are found by swapping each pair
// of neighbours, testing the two lines through both cells and swapping back; runs of three or more are found
// by walking every row and column; a settle clears the runs, lets the columns fall and refills them from the
// top until nothing matches. It knows no covers, no special items and no animation: it is what the board's
// own rules cost at the least.

#include <cstdint>
#include <utility>
#include <vector>

namespace Vantor::bench {

class PlainBoard {
 public:
  struct Move {
    int32_t column;
    int32_t row;
    int32_t toColumn;
    int32_t toRow;
  };

  PlainBoard(int32_t columns, int32_t rows, int32_t colours, uint32_t seed)
      : columns_(columns), rows_(rows), colours_(colours), state_(seed), cells_(static_cast<size_t>(columns * rows)) {
    for (auto& cell : cells_) cell = Draw();
  }

  int32_t columns() const { return columns_; }
  int32_t rows() const { return rows_; }
  int8_t at(int32_t column, int32_t row) const { return cells_[Index(column, row)]; }
  void set(int32_t column, int32_t row, int8_t colour) { cells_[Index(column, row)] = colour; }

  /// Every swap of two neighbours (right and up of each cell) that lines up three; the count, and the moves
  /// in `out` when given.
  int32_t AllMoves(std::vector<Move>* out = nullptr) {
    int32_t count = 0;
    for (int32_t c = 0; c < columns_; ++c)
      for (int32_t r = 0; r < rows_; ++r)
        for (const auto& [dc, dr] : {std::pair{1, 0}, std::pair{0, 1}}) {
          const int32_t c2 = c + dc, r2 = r + dr;
          if (c2 >= columns_ || r2 >= rows_) continue;
          Swap(c, r, c2, r2);
          if (LinesUp(c, r) || LinesUp(c2, r2)) {
            ++count;
            if (out != nullptr) out->push_back({c, r, c2, r2});
          }
          Swap(c, r, c2, r2);
        }
    return count;
  }

  /// Marks every cell of a row or column run of three or more; the number of runs.
  int32_t FindRuns(std::vector<uint8_t>& marks) const {
    marks.assign(cells_.size(), 0);
    int32_t runs = 0;
    for (int32_t r = 0; r < rows_; ++r)
      for (int32_t c = 0; c < columns_;) {
        int32_t end = c + 1;
        while (end < columns_ && at(end, r) != 0 && at(end, r) == at(c, r)) ++end;
        if (at(c, r) != 0 && end - c >= 3) {
          ++runs;
          for (int32_t k = c; k < end; ++k) marks[Index(k, r)] = 1;
        }
        c = end;
      }
    for (int32_t c = 0; c < columns_; ++c)
      for (int32_t r = 0; r < rows_;) {
        int32_t end = r + 1;
        while (end < rows_ && at(c, end) != 0 && at(c, end) == at(c, r)) ++end;
        if (at(c, r) != 0 && end - r >= 3) {
          ++runs;
          for (int32_t k = r; k < end; ++k) marks[Index(c, k)] = 1;
        }
        r = end;
      }
    return runs;
  }

  /// Clears the runs, lets the columns fall and refills them from the top until no run is left; the cells
  /// cleared.
  int32_t Settle() {
    int32_t cleared = 0;
    std::vector<uint8_t> marks;
    while (FindRuns(marks) > 0) {
      for (int32_t c = 0; c < columns_; ++c) {
        int32_t write = 0;
        for (int32_t r = 0; r < rows_; ++r) {
          if (marks[Index(c, r)] != 0) {
            ++cleared;
            continue;
          }
          set(c, write++, at(c, r));
        }
        while (write < rows_) set(c, write++, Draw());
      }
    }
    return cleared;
  }

  /// Plays `moves` moves, each the first move found, settling after each; the cells cleared.
  int32_t Play(int32_t moves) {
    int32_t cleared = Settle();
    std::vector<Move> found;
    for (int32_t m = 0; m < moves; ++m) {
      found.clear();
      if (AllMoves(&found) == 0) {
        for (auto& cell : cells_) cell = Draw();
        cleared += Settle();
        continue;
      }
      const Move& move = found.front();
      Swap(move.column, move.row, move.toColumn, move.toRow);
      cleared += Settle();
    }
    return cleared;
  }

 private:
  size_t Index(int32_t column, int32_t row) const { return static_cast<size_t>(row * columns_ + column); }

  int8_t Draw() {
    state_ = state_ * 1103515245u + 12345u;
    return static_cast<int8_t>(1 + (state_ >> 16) % static_cast<uint32_t>(colours_));
  }

  void Swap(int32_t c1, int32_t r1, int32_t c2, int32_t r2) {
    const int8_t a = at(c1, r1);
    set(c1, r1, at(c2, r2));
    set(c2, r2, a);
  }

  /// The cell's colour runs three or more along its row or its column.
  bool LinesUp(int32_t c, int32_t r) const {
    const int8_t colour = at(c, r);
    if (colour == 0) return false;
    int32_t across = 1, up = 1;
    for (int32_t k = c - 1; k >= 0 && at(k, r) == colour; --k) ++across;
    for (int32_t k = c + 1; k < columns_ && at(k, r) == colour; ++k) ++across;
    for (int32_t k = r - 1; k >= 0 && at(c, k) == colour; --k) ++up;
    for (int32_t k = r + 1; k < rows_ && at(c, k) == colour; ++k) ++up;
    return across >= 3 || up >= 3;
  }

  int32_t columns_;
  int32_t rows_;
  int32_t colours_;
  uint32_t state_;
  std::vector<int8_t> cells_;
};

/// The plain fall of a column of pieces: positions fall by the board's fall curve until they rest on the cell
/// below or on the piece under them.
class PlainFall {
 public:
  PlainFall(int32_t columns, int32_t rows, float lift) : columns_(columns), rows_(rows), lift_(lift) { Lift(); }

  /// Lifts every piece `lift` above its cell, at rest.
  void Lift() {
    y_.assign(static_cast<size_t>(columns_ * rows_), 0.0f);
    time_.assign(y_.size(), 0.0f);
    for (int32_t c = 0; c < columns_; ++c)
      for (int32_t r = 0; r < rows_; ++r) y_[Index(c, r)] = CellY(r) + lift_;
  }

  /// One frame; the number of pieces still falling.
  int32_t Step(float dt) {
    int32_t falling = 0;
    for (int32_t c = 0; c < columns_; ++c)
      for (int32_t r = 0; r < rows_; ++r) {
        const size_t i = Index(c, r);
        const float target = CellY(r);
        if (y_[i] <= target) continue;
        const float before = Length(time_[i]);
        time_[i] += dt;
        float next = y_[i] - (Length(time_[i]) - before);
        // Never closer than a cell to the piece below.
        if (r > 0 && next < y_[i - static_cast<size_t>(columns_)] + kCell) next = y_[i - static_cast<size_t>(columns_)] + kCell;
        if (next <= target) {
          next = target;
          time_[i] = 0.0f;
        } else {
          ++falling;
        }
        y_[i] = next;
      }
    return falling;
  }

 private:
  static constexpr float kCell = 1.22f;
  static float CellY(int32_t row) { return static_cast<float>(row) * kCell - 5.75f; }
  static float Length(float t) { return 22.0f * t * t + 6.036f * t; }
  size_t Index(int32_t column, int32_t row) const { return static_cast<size_t>(row * columns_ + column); }

  int32_t columns_;
  int32_t rows_;
  float lift_;
  std::vector<float> y_;
  std::vector<float> time_;
};

}  // namespace Vantor::bench
