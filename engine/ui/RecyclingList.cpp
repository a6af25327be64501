/*
 * Shows a long list through a few row nodes. Fill reads the heights of the shown rows, frees those
 * out of sight, has the provider fill each gap, hides the spares and places the rest. `heights`
 * has an entry for each row, and Top sums them into positions. An item without an index is spare.
 */
#include "engine/ui/RecyclingList.h"

#include <numeric>

#include "engine/scene/Template.h"

namespace engine {
namespace {

constexpr float kGuessedHeight = 100;
/// Each jump measures more rows, which moves the goal a little.
constexpr int kJumpsToSettle = 4;

}  // namespace

REGISTER_COMPONENT(RecyclingList);

void RecyclingList::Describe(Attributes& attributes) {
  ScrollView::Describe(attributes);
  attributes.Add("spacing", spacing).Add("padding", padding);
}

void RecyclingList::OnLoaded() {
  // Made before the base class loads, which would otherwise take the first child as the content,
  // even if that is a sample row.
  if (!content) content = Node::Create("content", &GetNode());
  content->SetPivot({0.5f, 1});
  ScrollView::OnLoaded();
}

void RecyclingList::Init(int count, Provider newProvider) {
  provider = std::move(newProvider);
  SetCount(count, true);
}

void RecyclingList::SetCount(int count, bool resetPosition) {
  // With all items spare, Fill asks the provider again for each row in sight.
  for (Item& item : items) item.index.reset();
  // New rows are guessed to be as high as the last known one.
  heights.resize(std::max(count, 0), heights.empty() ? kGuessedHeight : heights.back());
  // Sizes the content first, as the range depends on it.
  PlaceShown();
  if (resetPosition || Offset().y > Range().y) ScrollTo(resetPosition ? Vec2{0} : Range());
  Fill();
}

Node& RecyclingList::NewItem(std::string_view kind) {
  for (const Item& item : items) {
    if (item.index || item.kind != kind || !item.node) continue;
    item.node->SetActive(true);
    return *item.node;
  }
  // A kind with a slash is a template's path and is not looked for among the children.
  const Node* sample = kind.find('/') == kind.npos ? GetNode().Find(kind) : nullptr;
  Node& node = sample ? Instantiate(*sample, content.Get()) : Instantiate(kind, content.Get());
  // Has no index yet; Show finds it by its node once the provider returns it.
  items.push_back({node, std::string{kind}});
  node.SetActive(true);
  return node;
}

Node* RecyclingList::ShownItem(int index) const {
  const auto item = std::ranges::find(items, std::optional{index}, &Item::index);
  return item == items.end() ? nullptr : item->node.Get();
}

void RecyclingList::ScrollToItem(int index) {
  for (int jump = 0; jump < kJumpsToSettle; ++jump) {
    // Top includes the padding, so taking it off gives row 0 an offset of 0.
    ScrollTo(Vec2{0, Top(std::clamp(index, 0, Count())) - padding});
    Fill();
  }
}

void RecyclingList::LateUpdate() {
  ScrollView::LateUpdate();
  Fill();
}

void RecyclingList::Fill() {
  for (const Item& item : items) {
    if (item.index && item.node) SetHeight(*item.index, item.node->Size().y, false);
  }
  while (const std::optional<int> gap = RecycleAndFindGap()) Show(*gap);
  // Hidden only after the gaps are filled, so a row that is reused at once stays active.
  for (const Item& item : items) {
    if (!item.index && item.node) item.node->SetActive(false);
  }
  PlaceShown();
}

/// Frees the rows that are out of sight, and gives one that is in sight and has no item.
std::optional<int> RecyclingList::RecycleAndFindGap() {
  // Runs again after each Show, as the real height of a new row may change which rows are in
  // sight.
  int first = 0;
  float top = padding - Offset().y;
  while (first < Count() && top + heights[first] < 0) top += heights[first++] + spacing;
  int end = first;
  while (end < Count() && top <= GetNode().Size().y) top += heights[end++] + spacing;

  for (Item& item : items) {
    if (item.index < first || item.index >= end) item.index.reset();
  }
  // Outwards from what is shown, so that each new row is placed against one of known height.
  if (const std::optional<int> shown = FirstShown(); shown > first) return *shown - 1;
  for (int index = first; index < end && provider; ++index) {
    if (std::ranges::count(items, std::optional{index}, &Item::index) == 0) return index;
  }
  return std::nullopt;
}

void RecyclingList::Show(int index) {
  const bool aboveShown = FirstShown() > index;
  const Ref<Node> node = provider(index);
  // A row for which there is nothing is held by an item without a node, and takes no room.
  auto item =
      std::ranges::find_if(items, [&](const Item& i) { return !i.index && i.node == node; });
  if (item == items.end()) item = items.insert(item, {node});
  // Set even without a node, or the same row would be found as a gap again and again.
  item->index = index;
  SetHeight(index, node ? node->Size().y : 0, aboveShown);
}

void RecyclingList::SetHeight(int index, float height, bool aboveShown) {
  const float growth = height - std::exchange(heights[index], height);
  // If a row above was guessed at 100 and is 140, the offset grows by 40 and the rows in sight
  // stay put.
  if (aboveShown) Shift({0, growth});
}

void RecyclingList::PlaceShown() {
  // Top counts a gap after the last row too. Three rows of 100, spacing 10 and padding 5 give 335
  // - 10 + 5 = 330.
  content->SetSize({GetNode().Size().x, Top(Count()) - spacing + padding});
  // Puts the resized content back at its offset.
  Shift(Vec2{0});
  for (const Item& item : items) {
    if (!item.index || !item.node) continue;
    // Works for any pivot of the row; the content's own origin is its top centre.
    const Vec2 topCentre = item.node->LocalRect().At({0.5f, 1});
    item.node->SetLocalPosition(Vec2{0, -Top(*item.index)} - topCentre);
  }
}

float RecyclingList::Top(int index) const {
  return std::accumulate(heights.begin(), heights.begin() + index, padding + index * spacing);
}

std::optional<int> RecyclingList::FirstShown() const {
  std::optional<int> first;
  for (const Item& item : items) {
    if (item.index && (!first || item.index < first)) first = item.index;
  }
  return first;
}

}  // namespace engine
