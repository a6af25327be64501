#pragma once

#include <vector>

#include "engine/scene/Component.h"
#include "engine/ui/Align.h"

namespace engine {

/// Places its node's active children in a grid whose cells take their size from what they hold.
///
/// A child counts by its size, or by its text where a label has none, and never by its scale.
/// Children are moved only when a size or the set of them changes, so they can be animated.
/// A child that stretches both ways is a backdrop and stays. A side that the template leaves at
/// zero follows the content.
class Layout : public Component {
 public:
  /// At once, for code that needs the places before the end of the frame.
  void Arrange();
  void Describe(Attributes& attributes) override;

  Vec2 spacing{0};
  Vec2 padding{0};
  /// Of the whole within the node, and across a line, of each child within it.
  Align align = Align::Centre;
  bool autoWidth = false;
  bool autoHeight = false;

 protected:
  void OnLoaded() override;
  void OnEnabled() override { Arrange(); }

  virtual int ColumnsFor(int children) const = 0;
  /// Zero on an axis along which each child takes only its own size.
  virtual Vec2 CellSize(Vec2 /*largestChild*/) const { return Vec2{0}; }

 private:
  struct Item {
    Ref<Node> node;
    Rect extent;
    bool operator==(const Item&) const = default;
  };

  struct Conditions {
    Rect room;
    Vec2 spacing{0};
    Align align{};
    int columns = 0;
    Vec2 cell{0};
    bool operator==(const Conditions&) const = default;
  };

  void LateUpdate() override { Arrange(); }
  bool MeasureChildren();
  Conditions CurrentConditions() const;
  Vec2 Slot(const Item& item) const { return glm::max(item.extent.Size(), arranged.cell); }
  Vec2 LineSize(int first) const;
  Vec2 ContentSize() const;
  void Place(const Rect& content);

  std::vector<Item> items;
  Conditions arranged;
};

/// From left to right.
class Row final : public Layout {
  int ColumnsFor(int children) const override { return children; }
};

/// From top to bottom.
class Column final : public Layout {
  int ColumnsFor(int) const override { return 1; }
};

/// Lines of `columns` equal cells. A short last line is aligned like the whole.
class Grid final : public Layout {
 public:
  void Describe(Attributes& attributes) override;

  int columns = 3;
  Vec2 cell{0};  ///< At least the largest child.

 private:
  int ColumnsFor(int) const override { return columns; }
  Vec2 CellSize(Vec2 largestChild) const override { return glm::max(cell, largestChild); }
};

}  // namespace engine
