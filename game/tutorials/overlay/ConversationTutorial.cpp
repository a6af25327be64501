#include "game/tutorials/overlay/ConversationTutorial.h"

#include <algorithm>
#include <tuple>

#include "engine/skeleton/Skeleton.h"
#include "engine/text/Label.h"
#include "game/core/setting/Screens.h"
#include "game/tutorials/overlay/Landmark.h"
#include "game/ui/audio/AudioManage.h"
#include "game/ui/text/TextStyle.h"

namespace game {
namespace {

constexpr float kTabletScale = 0.8f;
constexpr int kMouthTrack = 1;
/// Between her and whatever she keeps off.
constexpr float kGap = 8;
/// Where a screen leaves her no room, she steps back, but never so far that her words would be
/// drawn under the game's least text size.
constexpr float kLeastTextSize = 20;
constexpr float kShrinkStep = 0.05f;

float OverlapArea(const Rect& a, const Rect& b) {
  if (!a.Overlaps(b)) return 0;
  const Vec2 size = a.Intersection(b).Size();
  return size.x * size.y;
}

Rect Scaled(const Rect& rect, Vec2 at, float scale) {
  return {at + rect.min * scale, at + rect.max * scale};
}

/// What one place costs: how much she hides of the focus, of what she speaks of and of the titles,
/// and how far she stands from where the step wants her. Less is better, in that order.
struct Cost {
  float onFocus = 0, spokenOf = 0, titles = 0, away = 0;
  auto Hidden() const { return std::tie(onFocus, spokenOf, titles); }
  bool operator<(const Cost& other) const {
    return std::tie(onFocus, spokenOf, titles, away) <
           std::tie(other.onFocus, other.spokenOf, other.titles, other.away);
  }
};

struct Placed {
  Vec2 at{0};
  Cost cost{};
  bool HidesNothing() const { return cost.Hidden() == std::tuple{0.0f, 0.0f, 0.0f}; }
};

/// Where she stands nearest to `wanted`, wholly inside `screen`, with `parts` (her figure and her
/// bubble, around her middle) at `scale`. She stays off `focus` if she can at all, and off the
/// `landmarks` as far as she can: the places tried are those where a part just touches one side
/// of something, so the answer is the nearest that hides least. The parts are weighed apart, as
/// the corners beside them are empty: there the screen shows through.
Placed PlaceClear(Vec2 wanted, const std::vector<Rect>& parts, float scale, const Rect& screen,
                  std::optional<Rect> focus, const std::vector<Landmark::Area>& landmarks) {
  std::vector<Rect> obstacles;
  for (const Landmark::Area& landmark : landmarks) obstacles.push_back(landmark.rect);
  if (focus) obstacles.push_back(*focus);
  Rect whole = parts.front();
  for (const Rect& part : parts) whole = whole.Union(part);
  const Vec2 lowest = screen.min - whole.min * scale, highest = screen.max - whole.max * scale;
  const auto clamp = [&](Vec2 at) { return glm::clamp(at, lowest, glm::max(lowest, highest)); };

  std::vector<float> xs{wanted.x}, ys{wanted.y};
  for (const Rect& obstacle : obstacles) {
    for (const Rect& part : parts) {
      xs.insert(xs.end(), {obstacle.min.x - part.max.x * scale - kGap,
                           obstacle.max.x - part.min.x * scale + kGap});
      ys.insert(ys.end(), {obstacle.min.y - part.max.y * scale - kGap,
                           obstacle.max.y - part.min.y * scale + kGap});
    }
  }
  const auto cost = [&](Vec2 at) {
    Cost each{.away = glm::length(at - wanted)};
    for (const Rect& part : parts) {
      const Rect drawn = Scaled(part, at, scale);
      if (focus) each.onFocus += OverlapArea(drawn, *focus);
      for (const Landmark::Area& landmark : landmarks)
        (landmark.yields ? each.titles : each.spokenOf) += OverlapArea(drawn, landmark.rect);
    }
    return each;
  };
  Placed best{clamp(wanted)};
  best.cost = cost(best.at);
  for (const float x : xs) {
    for (const float y : ys) {
      const Vec2 at = clamp(Vec2{x, y});
      if (const Cost each = cost(at); each < best.cost) best = {at, each};
    }
  }
  return best;
}

}  // namespace

REGISTER_COMPONENT(ConversationTutorial);

void ConversationTutorial::OnConversation(Vec2 position, const engine::Phrase& words, float dir) {
  const bool isRepeat = panel->IsActiveSelf() && said == words;
  isShown = true;
  wanted = position;
  panel->SetActive(true);
  panel->scale.x = GroupText->scale.x = dir < 0 ? -1 : 1;
  if (isRepeat) return;

  said = words;
  txtTutorial->SetPhrase(words);
  animMC->SetAnimation(kMouthTrack, "talk", false);
  AudioManage::PlayShowBubble();
  bubble->SetScale(0.7f);
  Tween(bubble).Scale(1, 0.25f).Ease(Ease::OutBack).IgnoreTimeScale();
}

void ConversationTutorial::Follow(std::optional<Rect> focus, bool asksForTap) {
  // Hiding waits until now, so that she does not leave and come back between two steps.
  panel->SetActive(isShown);
  if (!isShown) return;
  tapToContinue->SetActive(asksForTap);

  Node& node = GetNode();
  const Affine toOverlay = node.Parent()->ToWorld().Inverse();
  std::vector<Landmark::Area> landmarks = Landmark::Areas();
  for (Landmark::Area& landmark : landmarks) landmark.rect = toOverlay.Bounds(landmark.rect);
  const Rect screen = Rect::Around(Vec2{0}, node.Parent()->Size());

  // A full screen, such as an upgrade's own, can leave no room for her at her full size. Rather
  // than stand on what she is explaining, she grows smaller until she fits beside it, as far as
  // her words stay readable; where even that leaves no room, she takes the place that hides least.
  const float full = GameSetting::isSceneIPAD ? kTabletScale : 1;
  const float smallest = std::min(full, kLeastTextSize / txtTutorial->GetLabel().ShownFontSize());
  const std::vector<Rect> parts = Parts();
  float scale = full;
  Placed placed = PlaceClear(wanted * full, parts, full, screen, focus, landmarks);
  for (float each = full - kShrinkStep; !placed.HidesNothing() && each >= smallest - 0.001f;
       each -= kShrinkStep) {
    const Placed smaller = PlaceClear(wanted * full, parts, each, screen, focus, landmarks);
    if (smaller.cost.Hidden() < placed.cost.Hidden())
      std::tie(placed, scale) = std::pair{smaller, each};
  }
  node.SetScale(scale);
  node.SetLocalPosition(placed.at);
}

std::vector<Rect> ConversationTutorial::Parts() const {
  // From where they stand, not as drawn: the bubble's scale springs as it appears.
  std::vector<Rect> parts;
  const Affine toHer = panel->ToParent();
  for (const Node* part : {&*figure, &*bubble}) {
    const Rect local = part->LocalRect();
    parts.push_back(
        toHer.Bounds(Rect{part->LocalPosition() + local.min, part->LocalPosition() + local.max}));
  }
  return parts;
}

}  // namespace game
