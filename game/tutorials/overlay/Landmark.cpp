#include "game/tutorials/overlay/Landmark.h"

#include <algorithm>

namespace game {
namespace {

std::vector<const Landmark*>& Showing() {
  static std::vector<const Landmark*> landmarks;
  return landmarks;
}

}  // namespace

REGISTER_COMPONENT(Landmark);

std::vector<Rect> Landmark::Areas() {
  std::vector<Rect> areas;
  for (const Landmark* landmark : Showing()) areas.push_back(landmark->GetNode().WorldRect());
  return areas;
}

void Landmark::OnEnabled() { Showing().push_back(this); }

void Landmark::OnDisabled() { std::erase(Showing(), this); }

}  // namespace game
