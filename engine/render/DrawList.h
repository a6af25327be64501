#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <vector>

#include "engine/render/Batch.h"
#include "engine/render/Painter.h"
#include "engine/render/Snapshots.h"
#include "engine/scene/SceneWalk.h"

namespace engine {

/// One frame as quads in window pixels, gathered into as few draw calls as their overlaps allow.
class DrawList {
 public:
  static constexpr int kGridRows = Cells::kRows;
  using Batch = engine::Batch;

  /// Replaces the contents with the scene as it stands. Steady frames allocate nothing.
  /// Given a node, it takes only that and what is below it, and keeps no picture of a backdrop.
  void Record(const Node* only = nullptr);
  void Add(Texture& texture, Blend blend, const Quad& quad);
  std::span<const Batch> Batches() const { return {batches.data(), used}; }
  /// The pages of what a backdrop over the whole window hid, which are not drawn but still wanted:
  /// the screen below comes back when the backdrop goes.
  std::span<Texture* const> HiddenTextures() const { return hidden; }

  /// The pictures of what lies under the backdrops, bottom first, which batches are drawn into.
  std::span<Texture* const> Pictures() const { return snapshots.Pictures(); }
  /// Counts the recordings that keep pictures.
  int64_t Generation() const { return snapshots.Generation(); }
  /// Tells the pictures that whoever draws them drew all of this list into them, so that the next
  /// recording redraws only what has changed since. A renderer that could not draws none.
  void Drawn() const;

 private:
  void Walk(const Node* only);
  void Place(Texture& texture, Blend blend, const Quad& quad);
  /// Places the quads that a layer held back while it was as its picture has it, once it is not.
  void PlaceHeldBack();
  Cells CellsUnder(const Rect& bounds) const { return Cells::Under(bounds, cellsPerPixel); }
  /// Whether the graphic just drawn is a see-through backdrop over the whole window.
  bool IsBackdrop(const Graphic& graphic, const SceneWalk::Entry& entry) const;
  static bool CatchesTaps(const SceneWalk::Entry& entry);
  Batch& BatchFor(Texture& texture, Blend blend, const Cells& cells);
  /// Draws large runs of quads that let nothing through without mixing, in draw calls of their own.
  void SeparateSolidRuns();
  bool NeedsSplitting(Batch& batch) const;
  Batch& Append(std::vector<Batch>& into, size_t& count, const Batch& like, Blend blend);

  SceneWalk walk;
  std::vector<Batch> batches;
  std::vector<Batch> spare;  ///< Kept between frames, so that splitting allocates nothing.
  std::vector<Texture*> hidden;
  Snapshots snapshots;
  std::vector<Batch> composed;  ///< Kept between frames, as `spare` is.
  /// Whether the quads of the layer being recorded are still only in the snapshots' records.
  bool heldBack = false;
  bool staging = false;
  size_t used = 0;
  /// The first batch that a quad may join: none below the last backdrop, whose picture is apart.
  size_t floor = 0;
  Rect clip;
  Vec2 cellsPerPixel{0};
};

}  // namespace engine
