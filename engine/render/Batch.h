#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "engine/render/Painter.h"

namespace engine {

/// What a draw call must spare from being mixed with what lies below, as a share of the window, to
/// pay for itself on a renderer in software.
inline constexpr float kWindowShareOfADrawCall = 0.1f;

/// Laid out as SDL wants it.
struct Vertex {
  Vec2 position;
  std::array<uint8_t, 4> color;
  Vec2 uv;

  bool operator==(const Vertex&) const = default;
};

using Quad = std::array<Vertex, 4>;

/// The window on a coarse grid, to tell cheaply which draws can overlap.
struct Cells {
  static constexpr int kColumns = 64;
  static constexpr int kRows = 36;

  /// Those under `bounds`, in window pixels, with `perPixel` cells to a pixel each way.
  static Cells Under(const Rect& bounds, Vec2 perPixel);

  uint64_t columns;
  int firstRow, lastRow;
};

/// Quads drawn with one texture, blend and clip in a single call.
struct Batch {
  Texture* texture;
  Blend blend;
  Rect clip;
  std::vector<Quad> quads;
  /// The parts of the window that it touches, on a grid of 64 columns.
  std::array<uint64_t, Cells::kRows> cells;
  /// For each quad, the pixels that it covers if it lets nothing through, else 0.
  std::vector<float> solidPixels;
  /// The picture that it is drawn into; the window when null.
  Texture* target = nullptr;

  bool Touches(const Cells& under) const {
    uint64_t touched = 0;
    for (int row = under.firstRow; row <= under.lastRow; ++row) touched |= cells[row];
    return (touched & under.columns) != 0;
  }

  /// Empty, for other quads, keeping the room that its lists had.
  void Reuse(Texture& with, Blend how, const Rect& within, Texture* into) {
    texture = &with;
    blend = how;
    clip = within;
    target = into;
    quads.clear();
    solidPixels.clear();
    cells = {};
  }
};

/// The next of a list of batches that is kept from frame to frame, so that steady frames allocate
/// nothing.
inline Batch& NextBatch(std::vector<Batch>& batches, size_t& used) {
  if (used == batches.size()) batches.emplace_back();
  return batches[used++];
}

}  // namespace engine
