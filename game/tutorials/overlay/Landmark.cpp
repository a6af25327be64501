#include "game/tutorials/overlay/Landmark.h"

#include <algorithm>
#include <ranges>

#include "engine/base/PerRun.h"
#include "engine/scene/Scenes.h"
#include "game/ui/popup/PanelMotion.h"

namespace game {
namespace {

std::vector<Ref<Landmark>>& Showing() { return PerRun<std::vector<Ref<Landmark>>>(); }

/// Where a node is drawn: by its layer, its order there, and then the sibling indices from the
/// root down. Of two nodes, the one drawn later compares greater.
struct Depth {
  Layer layer = Layer::Default;
  int order = 0;
  std::vector<int> path;

  auto operator<=>(const Depth&) const = default;
};

Depth DrawnAt(const Node& node) {
  std::vector<const Node*> line;
  for (const Node* at = &node; at; at = at->Parent()) line.push_back(at);
  Depth depth;
  for (const Node* at : std::views::reverse(line)) {
    // A layer of its own starts the order again.
    if (at->layer)
      depth = {*at->layer, at->order.value_or(0), std::move(depth.path)};
    else if (at->order)
      depth.order = *at->order;
    depth.path.push_back(at->SiblingIndex());
  }
  return depth;
}

}  // namespace

REGISTER_COMPONENT(Landmark);

std::vector<Landmark::Area> Landmark::Areas() {
  // What a popup's dim lies over is not read while the popup shows: a screen's cards under an
  // upgrade's own screen leave the guide free to stand there.
  std::vector<Depth> dims;
  for (const Ref<Backdrop>& dim : Scenes::FindAll<Backdrop>())
    dims.push_back(DrawnAt(dim->GetNode()));
  const auto isUnderADim = [&](const Node& node) {
    const Depth at = DrawnAt(node);
    return std::ranges::any_of(dims, [&](const Depth& dim) { return at < dim; });
  };
  std::vector<Area> areas;
  for (const Ref<Landmark>& landmark : Showing()) {
    if (landmark && !isUnderADim(landmark->GetNode()))
      areas.push_back({landmark->GetNode().WorldRect(), landmark->yields});
  }
  return areas;
}

void Landmark::OnEnabled() { Showing().push_back(this); }

void Landmark::OnDisabled() { std::erase(Showing(), this); }

}  // namespace game
