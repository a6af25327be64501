#include "game/map/RestingPlace.h"

#include <algorithm>
#include <tuple>

#include "engine/ui/ScrollView.h"

namespace game {
namespace {

/// The places tried lie this far apart, in the scroll's units.
constexpr float kStep = 6;

}  // namespace

RestingPlace::RestingPlace(ScrollView& scroll, const std::vector<Level>& levelsNow,
                           const std::vector<Rect>& buttonsNow)
    : scroll{scroll}, view{scroll.GetNode().LocalRect()} {
  const Affine toScroll = scroll.GetNode().ToWorld().Inverse();
  for (const Level& level : levelsNow) levels.push_back({toScroll.Bounds(level.rect), level.rank});
  for (const Rect& button : buttonsNow) buttons.push_back(toScroll.Bounds(button));
}

Rect RestingPlace::Moved(const Rect& rect, Vec2 offset) const {
  // An offset moves the content left and up.
  const Vec2 by = (offset - scroll.Offset()) * Vec2{-1, 1};
  return {rect.min + by, rect.max + by};
}

bool RestingPlace::IsUnderAButton(const Rect& rect) const {
  return std::ranges::any_of(buttons, [&](const Rect& button) { return rect.Overlaps(button); });
}

std::array<int, 3> RestingPlace::Hidden(Vec2 offset) const {
  std::array<int, 3> hidden{};
  for (const Level& level : levels) {
    const Rect at = Moved(level.rect, offset);
    if (at.Overlaps(view) && IsUnderAButton(at)) ++hidden[static_cast<int>(level.rank)];
  }
  return hidden;
}

Vec2 RestingPlace::For(const Node& shown, Vec2 centred) const {
  const Rect target = scroll.GetNode().ToWorld().Inverse().Bounds(shown.WorldRect());
  const Vec2 range = scroll.Range();
  const auto cost = [&](Vec2 offset) {
    const Rect at = Moved(target, offset);
    const bool isWhole = glm::all(glm::greaterThanEqual(at.min, view.min - 0.5f)) &&
                         glm::all(glm::lessThanEqual(at.max, view.max + 0.5f));
    return std::tuple{!isWhole || IsUnderAButton(at), Hidden(offset),
                      glm::length(offset - centred)};
  };
  // Anywhere that keeps what is shown in view.
  const Vec2 reach = glm::min(view.Size(), range);
  Vec2 best = centred;
  auto lowest = cost(best);
  for (float dx = -reach.x; dx <= reach.x; dx += kStep) {
    for (float dy = -reach.y; dy <= reach.y; dy += kStep) {
      const Vec2 offset = glm::clamp(centred + Vec2{dx, dy}, Vec2{0}, range);
      if (const auto each = cost(offset); each < lowest) {
        std::tie(best, lowest) = std::pair{offset, each};
      }
    }
  }
  return best;
}

}  // namespace game
