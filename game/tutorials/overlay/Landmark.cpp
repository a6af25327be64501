#include "game/tutorials/overlay/Landmark.h"

#include <algorithm>

#include "engine/base/PerRun.h"
#include "engine/scene/Scenes.h"
#include "game/ui/popup/PanelMotion.h"

namespace game {
namespace {

std::vector<Ref<Landmark>>& Showing() { return PerRun<std::vector<Ref<Landmark>>>(); }

/// The sibling indices from the root down: of two nodes, the one drawn later compares greater.
std::vector<int> DrawnAt(const Node& node) {
  std::vector<int> order;
  for (const Node* at = &node; at; at = at->Parent()) order.push_back(at->SiblingIndex());
  std::ranges::reverse(order);
  return order;
}

}  // namespace

REGISTER_COMPONENT(Landmark);

std::vector<Landmark::Area> Landmark::Areas() {
  // What a popup's dim lies over is not read while the popup shows: a screen's cards under an
  // upgrade's own screen leave the guide free to stand there.
  std::vector<std::vector<int>> dims;
  for (const Ref<Backdrop>& dim : Scenes::FindAll<Backdrop>())
    dims.push_back(DrawnAt(dim->GetNode()));
  const auto isUnderADim = [&](const Node& node) {
    const std::vector<int> at = DrawnAt(node);
    return std::ranges::any_of(dims, [&](const std::vector<int>& dim) { return at < dim; });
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
