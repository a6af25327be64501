#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <vector>

#include "engine/render/Batch.h"

namespace engine {

/// Pictures of what lies under each see-through backdrop over the whole window. A popup dims the
/// screen it opens over, and that screen, mixed layer on layer, costs a renderer in software more
/// than the popup itself. So it is drawn once, with the dim, into a picture of the window's size,
/// which is then shown opaque; from frame to frame only the parts of it that changed are drawn
/// again. A popup over a popup gives a picture over a picture.
///
/// A frame is told from the picture by every quad that it draws, in order. A screen under a popup
/// holds still: a quad beneath a backdrop that only moved is drawn where the picture has it, so
/// that the trees of the map that sway in the wind, its clouds and its windmill do not cost a frame
/// each. Whatever else changes (a colour, a picture, a quad that came or went) is drawn again where
/// it was and where it is, with all that it touches in the places that the picture holds, so that
/// nothing is ever seen torn. When the backdrop goes, all is drawn where it is.
class Snapshots {
 public:
  /// Where a layer ends: the batches and the quads drawn up to its backdrop, that included.
  struct Cut {
    size_t batch;
    size_t drawn;
    size_t recorded;  ///< The batch before any were split.
    /// A backdrop that keeps taps from what it covers is a popup's: what lies under it may hold
    /// still. One that lets them through, as a guide's, may cover a level that is being played.
    bool modal;
    /// Quad for quad as its picture has it, over pictures that are too: it has no batches.
    bool unchanged;
  };

  /// Off while the renderer cannot draw into a picture.
  static bool& Allowed();

  /// At the start of a recording. Quads are held in place only below `holdBelow`, the count of
  /// those drawn under the last backdrop.
  void Start(size_t holdBelow = SIZE_MAX);
  /// Whether `Note` is wanted: only while the last frame had a backdrop, since a frame is compared
  /// with the one before it, and only under as many backdrops as it had. What lies over its top one
  /// has no picture to be compared with: should a backdrop come over it, it is drawn whole into
  /// the new picture, and the next frame finds none of it there and draws it whole again.
  bool Noting() const { return noting && cuts.size() < heldCuts.size(); }
  /// Takes down a quad of the graphic being drawn, which is placed once it has drawn them all.
  void Take(Texture& texture, Blend blend, const Quad& quad);
  /// Ends the quads of one graphic. Under a backdrop, those of a holdable graphic that only moved
  /// or changed its tint are put back as the picture has them; a graphic that shows another
  /// picture, a label whose text changed among them, is drawn as it is now, whole. So is a
  /// backdrop, which fades in, and whatever a list shows through its clip, since a list moves its
  /// rows and changes what they show together.
  void Note(uint64_t graphic, const Rect& clip, bool holdable);
  /// Whether the picture holds the graphic under a popup's backdrop, where what only moves stays
  /// as the picture has it.
  bool Covers(uint64_t graphic);
  /// Whether the layer being recorded has so far been quad for quad as its picture has it, over
  /// pictures that are too. Its quads need not be placed in batches while it is: a layer that ends
  /// so is neither compared nor drawn again, and the map under a shop is most of a frame's quads.
  bool Unchanged() const { return unchanged; }
  /// Whether the layer that its backdrop just ended is all that its picture holds, nothing more.
  bool EndsUnchanged() const;
  /// Each quad of the layer being recorded, for a layer that has stopped being as its picture has
  /// it, since it was not placed in batches.
  template <typename Place>
  void ForEachOfTheLayer(Place&& place) const {
    ForEachFrom(TopCut(), place);
  }
  /// Each quad of the graphic just noted, as it is to be placed.
  template <typename Place>
  void ForEachOfTheGraphic(Place&& place) const {
    ForEachFrom(notedFrom, place);
  }
  /// Whether a quad over the last backdrop was held in place: the frame must then be recorded
  /// again, holding nothing there, since only what lies under a backdrop may stand still.
  bool HeldOverTheTop() const {
    return lastHeld != SIZE_MAX && lastHeld >= (cuts.empty() ? 0 : cuts.back().drawn);
  }
  size_t TopCut() const { return cuts.empty() ? 0 : cuts.back().drawn; }
  /// A backdrop was just drawn, and the batches below `batch` hold all that lies beneath it; none
  /// of them the layer's own when it is the `same` as its picture.
  void CutAt(size_t batch, bool modal, bool same);
  /// Something opaque over the whole window hid all that came before, backdrops too. What it hid is
  /// still taken down, so that a frame is told from the last quad by quad.
  void Forget();
  /// While batches are split, once, when the one that was recorded at `from` goes to `to`.
  void MoveCuts(size_t from, size_t to);
  bool HasCuts() const { return !cuts.empty(); }

  /// Turns the batches of a recording into what is drawn: into each picture the parts that changed,
  /// then the top one over the window, then what lies over the last backdrop. The textures of what
  /// is not drawn again go into `hidden`, as they are still wanted. Steady frames allocate nothing.
  void Compose(std::vector<Batch>& batches, size_t& used, std::vector<Batch>& into,
               std::vector<Texture*>& hidden);

  Snapshots();
  Snapshots(const Snapshots&) = delete;
  ~Snapshots();

  std::span<Texture* const> Pictures() const { return shown; }
  int64_t Generation() const { return generation; }

 private:
  static constexpr size_t kNone = SIZE_MAX;
  struct Drawn {
    Quad quad;  ///< As the picture has it.
    Rect clip;
    uint64_t texture;
    uint64_t graphic;
    Texture* page;  ///< Valid only in the recording that drew it.
    /// Where in `moved` it really is now, for a quad held where the picture has it; else `kNone`.
    size_t actual;
    Blend blend;
  };

  template <typename Place>
  void ForEachFrom(size_t from, Place& place) const {
    for (size_t i = from; i < drawn.size(); ++i)
      place(*drawn[i].page, drawn[i].blend, drawn[i].quad, drawn[i].clip);
  }

  /// At most this many separate parts are drawn again in a picture; more are merged.
  static constexpr size_t kMostParts = 4;

  static bool Alike(const Drawn& a, const Drawn& b);
  /// Where the picture holds the quads of a graphic, and how many; first at `likely`, where they
  /// lie if nothing before them changed.
  std::pair<size_t, size_t> HeldQuadsOf(uint64_t graphic, size_t likely);
  /// Where the picture's layer begins and ends among its quads.
  std::pair<size_t, size_t> HeldLayer(size_t layer) const;
  /// Whether the layer's picture holds all that was drawn into it the frame before, in a window of
  /// the same size, so that only what changed since need be drawn again.
  bool PictureHolds(size_t layer) const;
  /// At the start of each layer.
  void BeginLayer();
  /// Whether the quad of the picture lay under a popup's backdrop.
  bool HeldStill(size_t index) const;
  void IndexHeld();
  /// Adds the parts where the layer's quads differ from the picture.
  void FindChanges(size_t layer, std::vector<Rect>& parts) const;
  void AddPart(std::vector<Rect>& parts, Rect part) const;
  void MergeNearest(std::vector<Rect>& parts) const;
  /// Whether drawing the parts into the layer's picture costs less than drawing the layer as it is.
  /// May merge parts.
  bool PaysToRedraw(size_t layer, std::vector<Rect>& changed, std::span<const Batch> batches) const;
  size_t RedrawCalls(size_t layer, const std::vector<Rect>& parts,
                     std::span<const Batch> batches) const;
  void Redraw(size_t layer, const std::vector<Rect>& parts, std::span<const Batch> batches,
              std::vector<Batch>& into, size_t& count) const;
  void KeepPictures(size_t layers);

  std::vector<Drawn> drawn, held;
  std::vector<Quad> moved, heldMoved;  ///< Where the quads held in place really are.
  size_t graphicFrom = 0;              ///< The first quad of the graphic being drawn.
  size_t notedFrom = 0;                ///< The first quad of the graphic noted last.
  std::vector<Cut> cuts, heldCuts;
  size_t holdBelow = 0;
  size_t lastHeld = SIZE_MAX;  ///< The last quad moved back this recording.
  /// For each quad drawn, the same quad of the same graphic in the picture, or `kNone`.
  std::vector<size_t> matches;
  std::vector<std::pair<uint64_t, size_t>> heldGraphics;  ///< Sorted: where each begins in `held`.
  bool indexed = false;     ///< Whether `heldGraphics` is of this `held`; made when first wanted.
  std::vector<char> keeps;  ///< For each layer of the picture, whether it holds what it had.
  bool unchanged = false;
  mutable std::vector<int64_t> heldSeen;  ///< The recording that matched each quad of the picture.
  std::vector<Rect> parts, below;
  mutable std::vector<Rect> merging;  ///< Parts as they are merged, kept between frames.
  std::vector<std::unique_ptr<Texture>> pictures;
  std::vector<Texture*> shown;
  glm::ivec2 size{0}, sizeBefore{0};
  int64_t generation = 0;
  int framesWithout = 0;
  bool noting = false;
  bool notedBefore = false;
};

}  // namespace engine
