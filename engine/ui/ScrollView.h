#pragma once

#include "engine/input/PointerTarget.h"
#include "engine/scene/Bound.h"

namespace engine {

/// A window onto its `content`, which is its first child unless a node has that id. It is dragged,
/// flung or wheeled, and springs back from beyond its ends. It runs on real time.
class ScrollView : public PointerTarget {
 public:
  enum class Axis { Vertical, Horizontal, Both };

  Node& Content() const { return *content; }

  /// How far the content has gone to the left and up: from zero to `Range`.
  Vec2 Offset() const { return offset; }
  Vec2 Range() const;
  /// At once when `seconds` is 0.
  void ScrollTo(Vec2 offset, float seconds = 0);
  /// Brings a node of the content as near to the middle as the ends allow.
  void ScrollTo(const Node& node, float seconds = 0);
  /// The same, and `wholly`, if an edge would cut it, slides in as far as `node` stays in view.
  void ScrollTo(const Node& node, float seconds, const Node& wholly);
  /// Where those two would take the content, for a caller that weighs it before moving.
  Vec2 OffsetFor(const Node& node);
  Vec2 OffsetFor(const Node& node, const Node& wholly);
  /// Fractions of the range, y up: the start is (0, 1) and the end (1, 0).
  Vec2 NormalisedPosition() const;
  void SetNormalisedPosition(Vec2 position, float seconds = 0);
  void StopMovement();
  bool IsDragged() const { return pointer.has_value(); }

  bool IsTappable() const override { return false; }
  void OnPointerDown(const PointerEvent&) override;
  bool WantsDrag(Vec2 direction) const override;
  void OnDragBegin(const PointerEvent& event) override;
  void OnDrag(const PointerEvent& event) override;
  void OnDragEnd(const PointerEvent& event) override;
  bool OnWheel(float notches) override;
  void Describe(Attributes& attributes) override;

  Axis axis = Axis::Vertical;
  /// When false only code scrolls it.
  bool interactable = true;
  Signal<> scrolled;

 protected:
  void OnLoaded() override;
  void OnDisabled() override;
  void LateUpdate() override;

  /// Moves without disturbing a drag or a fling, for when content above the window changes size.
  void Shift(Vec2 by);

  MaybeBound<Node> content{this, "content"};

 private:
  Vec2 Mask() const;
  /// Where a node of the content is, in this node's own space.
  Rect Placed(const Node& node) const;
  Vec2 Clamped(Vec2 wanted) const { return glm::clamp(wanted, Vec2{0}, Range()); }
  void Coast(float seconds);
  void MoveTo(Vec2 wanted);
  void Settle();

  Vec2 offset{0};
  Vec2 velocity{0};
  Vec2 draggedThisFrame{0};
  Vec2 glideGoal{0};
  std::optional<int> pointer;
  std::optional<Vec2> placedAt;
  TweenHandle glide;
};

}  // namespace engine
