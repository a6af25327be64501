#include "game/tutorials/overlay/Landmark.h"

#include <algorithm>

#include "engine/base/PerRun.h"

namespace game {
namespace {

std::vector<Ref<Landmark>>& Showing() { return PerRun<std::vector<Ref<Landmark>>>(); }

}  // namespace

REGISTER_COMPONENT(Landmark);

std::vector<Rect> Landmark::Areas() {
  std::vector<Rect> areas;
  for (const Ref<Landmark>& landmark : Showing()) {
    if (landmark) areas.push_back(landmark->GetNode().WorldRect());
  }
  return areas;
}

void Landmark::OnEnabled() { Showing().push_back(this); }

void Landmark::OnDisabled() { std::erase(Showing(), this); }

}  // namespace game
