/*
 * Keeps a grid of square cells over the town, stored column after column, each with its terrain
 * and two marks. Rectangles are read and changed through Any, which visits the cells between two
 * corners. IndexOf clamps points outside the grid to its edge cells.
 */
#include "game/map/town/Land.h"

namespace game {
namespace {

constexpr float kCell = 10;
constexpr float kBottom = -440;
constexpr int kRows = 84;

// Counts the edges to the right of the point: an odd number means that it lies inside.
bool Encloses(const std::vector<Vec2>& outline, Vec2 point) {
  bool inside = false;
  Vec2 from = outline.back();
  for (const Vec2 to : outline) {
    // A level edge fails this test, so the division below is never by zero.
    if ((from.y > point.y) != (to.y > point.y) &&
        point.x < Lerp(from.x, to.x, (point.y - from.y) / (to.y - from.y))) {
      inside = !inside;
    }
    from = to;
  }
  return inside;
}

}  // namespace

// The cells are sized from `columns`, which must stay declared before them. A width of 1300 gives
// 131 columns.
Land::Land(float width) : columns{static_cast<int>(width / kCell) + 1}, cells(columns * kRows) {}

size_t Land::IndexOf(Vec2 point) const {
  const int column = std::clamp(static_cast<int>(point.x / kCell), 0, columns - 1);
  // The rows span y from -440 to 400.
  const int row = std::clamp(static_cast<int>((point.y - kBottom) / kCell), 0, kRows - 1);
  return column * kRows + row;
}

template <class Visit>
bool Land::Any(const Rect& rect, Visit visit) {
  const size_t first = IndexOf(rect.min);
  const size_t last = IndexOf(rect.max);
  for (size_t column = first / kRows; column <= last / kRows; ++column) {
    for (size_t row = first % kRows; row <= last % kRows; ++row) {
      const Vec2 centre{(column + 0.5f) * kCell, (row + 0.5f) * kCell + kBottom};
      if (visit(cells[column * kRows + row], centre)) return true;
    }
  }
  return false;
}

void Land::Cover(const Rect& rect, Terrain terrain) {
  Any(rect, [=](Cell& cell, Vec2) {
    cell.terrain = terrain;
    // Giving false keeps Any going through the whole rectangle.
    return false;
  });
}

void Land::Cover(const std::vector<Vec2>& outline, Terrain terrain) {
  Rect bounds{outline.front(), outline.front()};
  for (const Vec2 point : outline) bounds = bounds.Union({point, point});
  Any(bounds, [&](Cell& cell, Vec2 centre) {
    if (Encloses(outline, centre)) cell.terrain = terrain;
    return false;
  });
}

void Land::Take(const Rect& rect) {
  Any(rect, [](Cell& cell, Vec2) {
    cell.isTaken = true;
    return false;
  });
}

void Land::KeepClear(const Rect& rect) {
  Any(rect, [](Cell& cell, Vec2) {
    cell.isTaken = cell.isKeptClear = true;
    return false;
  });
}

bool Land::IsFree(const Rect& rect, Terrain terrain) {
  // Stops at the first cell that is taken or of another terrain.
  return !Any(rect, [=](Cell& cell, Vec2) { return cell.isTaken || cell.terrain != terrain; });
}

bool Land::WouldHideSomething(const Rect& rect) {
  return Any(rect, [](Cell& cell, Vec2) { return cell.isKeptClear; });
}

}  // namespace game
