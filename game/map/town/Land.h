#pragma once

#include <vector>

#include "game/core/Engine.h"

namespace game {

enum class Terrain : uint8_t { Grass, Water, Paved };

/// A coarse survey of a town under construction, which tells where there is room for more.
class Land {
 public:
  struct Cell {
    Terrain terrain = Terrain::Grass;
    bool isTaken = false;      ///< Something stands here.
    bool isKeptClear = false;  ///< Nothing may hide this spot.
  };

  explicit Land(float width);

  const Cell& At(Vec2 point) const { return cells[IndexOf(point)]; }
  void Cover(const Rect& rect, Terrain terrain);
  void Cover(const std::vector<Vec2>& outline, Terrain terrain);
  void Take(const Rect& rect);
  void KeepClear(const Rect& rect);

  /// Whether all of it is of that terrain, with nothing on it.
  bool IsFree(const Rect& rect, Terrain terrain);
  bool WouldHideSomething(const Rect& rect);

 private:
  size_t IndexOf(Vec2 point) const;
  /// Calls `visit(cell, centre)` until it gives true, and tells whether it did.
  template <class Visit>
  bool Any(const Rect& rect, Visit visit);

  int columns;
  std::vector<Cell> cells;
};

}  // namespace game
