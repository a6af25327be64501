/*
 * Measures the children, sizes the node and places the children in lines, each frame and on
 * enabling. Arrange stops early unless an extent, a child or a setting differs from the last pass.
 * MeasureChildren fills `items` and CurrentConditions gives `arranged`; LineSize, ContentSize and
 * Place read both, so these must be current first.
 */
#include "engine/ui/Layout.h"

#include "engine/text/Label.h"

namespace engine {
namespace {

Rect ExtentOf(const Node& node) {
  Rect extent = node.LocalRect();
  const Label* label = extent.IsEmpty() ? node.Get<Label>() : nullptr;
  for (int axis = 0; label && axis < 2; ++axis) {
    // Decided for each axis: a label with a width but no height keeps its width and takes the
    // height of its text.
    if (node.Size()[axis] > 0) continue;
    extent.min[axis] = label->TextRect().min[axis];
    extent.max[axis] = label->TextRect().max[axis];
  }
  return extent;
}

}  // namespace

REGISTER_COMPONENT(Layout);
REGISTER_COMPONENT(Row);
REGISTER_COMPONENT(Column);
REGISTER_COMPONENT(Grid);

void Layout::Describe(Attributes& attributes) {
  attributes.Add("spacing", spacing).Add("padding", padding).Add("align", align);
  attributes.Add("autoWidth", autoWidth).Add("autoHeight", autoHeight);
}

void Grid::Describe(Attributes& attributes) {
  Layout::Describe(attributes);
  attributes.Add("columns", columns).Add("cell", cell);
}

void Layout::OnLoaded() {
  // Without the absolute value, an extra size of -1 and an anchor span of 1 would cancel out and
  // pass for no size.
  const Vec2 given = glm::abs(GetNode().ExtraSize()) + GetNode().Anchors().Size();
  autoWidth |= given.x == 0;
  autoHeight |= given.y == 0;
}

void Layout::Arrange() {
  // Comes first in any case, as CurrentConditions reads the items that it refreshes.
  const bool childrenChanged = MeasureChildren();
  if (!childrenChanged && arranged == CurrentConditions()) return;

  // ContentSize needs the new columns and cell.
  arranged = CurrentConditions();
  Node& node = GetNode();
  const Vec2 content = ContentSize();
  const Vec2 padded = content + 2.0f * padding;
  node.SetSize({autoWidth ? padded.x : node.Size().x, autoHeight ? padded.y : node.Size().y});
  // Taken again because SetSize may change the room; otherwise the next frame would see a
  // difference and arrange once more.
  arranged = CurrentConditions();
  Place(Aligned(content, arranged.room, align));
}

/// True if anything differs from the last time.
bool Layout::MeasureChildren() {
  bool changed = false;
  size_t count = 0;
  for (Node* child : GetNode().Children()) {
    const bool isBackdrop = !child->Anchors().IsEmpty();
    if (!child->IsActiveSelf() || child->IsDoomed() || isBackdrop) continue;
    // Inner layouts go first, so that their new size is measured in this same pass.
    if (Layout* inner = child->Get<Layout>(); inner && inner->IsEnabled()) inner->Arrange();
    const Item item{child, ExtentOf(*child)};
    if (count == items.size()) items.emplace_back();
    // Stores the new item and compares it with the old one. As the node is part of it, a change of
    // order counts too.
    changed |= std::exchange(items[count++], item) != item;
  }
  changed |= count != items.size();
  items.resize(count);
  return changed;
}

Layout::Conditions Layout::CurrentConditions() const {
  Vec2 largest{0};
  for (const Item& item : items) largest = glm::max(largest, item.extent.Size());
  const Rect whole = GetNode().LocalRect();
  // At least one column, since ContentSize steps by that number and Place divides by it.
  return {.room = {whole.min + padding, whole.max - padding},
          .spacing = spacing,
          .align = align,
          .columns = std::max(1, ColumnsFor(items.size())),
          .cell = CellSize(largest)};
}

Vec2 Layout::LineSize(int first) const {
  // Starts one gap short, as each item adds one: widths 40 and 60 with a spacing of 10 give -10 +
  // 50 + 70 = 110.
  Vec2 size{-spacing.x, 0};
  for (int i = first; i < std::min<int>(first + arranged.columns, items.size()); ++i) {
    size = {size.x + spacing.x + Slot(items[i]).x, std::max(size.y, Slot(items[i]).y)};
  }
  return size;
}

Vec2 Layout::ContentSize() const {
  Vec2 size{0, -spacing.y};
  for (int first = 0; first < std::ssize(items); first += arranged.columns) {
    const Vec2 line = LineSize(first);
    size = {std::max(size.x, line.x), size.y + spacing.y + line.y};
  }
  // Without items the height would be left at minus one spacing.
  return glm::max(size, Vec2{0});
}

void Layout::Place(const Rect& content) {
  // One spacing above the content, so that the first line's top comes out at the content's top.
  // Lines then go down.
  Rect line{.min = {0, content.max.y + spacing.y}};
  for (int i = 0; i < std::ssize(items); ++i) {
    if (i % arranged.columns == 0) {
      const Vec2 size = LineSize(i);
      const float top = line.min.y - spacing.y;
      line = Aligned(size, {{content.min.x, top - size.y}, {content.max.x, top}}, align);
    }
    const Item& item = items[i];
    const Rect slot{line.min, {line.min.x + Slot(item).x, line.max.y}};
    // The extent need not begin at the node's origin, so its corner is taken off.
    item.node->SetLocalPosition(Aligned(item.extent.Size(), slot, align).min - item.extent.min);
    line.min.x = slot.max.x + spacing.x;
  }
}

}  // namespace engine
