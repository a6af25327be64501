#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <vector>

#include "engine/render/Painter.h"
#include "engine/scene/SceneWalk.h"

namespace engine {

/// Laid out as SDL wants it.
struct Vertex {
  Vec2 position;
  std::array<uint8_t, 4> color;
  Vec2 uv;
};

using Quad = std::array<Vertex, 4>;

/// One frame as quads in window pixels, gathered into as few draw calls as their overlaps allow.
class DrawList {
 public:
  static constexpr int kGridRows = 36;

  struct Batch {
    Texture* texture;
    Blend blend;
    Rect clip;
    std::vector<Quad> quads;
    /// The parts of the window that it touches, on a grid of 64 columns.
    std::array<uint64_t, kGridRows> cells;
    /// For each quad, the pixels that it covers if it lets nothing through, else 0.
    std::vector<float> solidPixels;
  };

  /// Replaces the contents with the scene as it stands. Steady frames allocate nothing.
  /// Given a node, it takes only that and what is below it.
  void Record(const Node* only = nullptr);
  void Add(Texture& texture, Blend blend, const Quad& quad);
  std::span<const Batch> Batches() const { return {batches.data(), used}; }
  /// The pages of what a backdrop over the whole window hid, which are not drawn but still wanted:
  /// the screen below comes back when the backdrop goes.
  std::span<Texture* const> HiddenTextures() const { return hidden; }

 private:
  struct Cells {
    uint64_t columns;
    int firstRow, lastRow;
  };

  Cells CellsUnder(const Rect& bounds) const;
  Batch& BatchFor(Texture& texture, Blend blend, const Cells& cells);
  /// Draws large runs of quads that let nothing through without mixing, in draw calls of their own.
  void SeparateSolidRuns();
  bool NeedsSplitting(Batch& batch) const;
  Batch& Append(std::vector<Batch>& into, size_t& count, const Batch& like, Blend blend);

  SceneWalk walk;
  std::vector<Batch> batches;
  std::vector<Batch> spare;  ///< Kept between frames, so that splitting allocates nothing.
  std::vector<Texture*> hidden;
  size_t used = 0;
  Rect clip;
  Vec2 cellsPerPixel{0};
};

}  // namespace engine
