#include "game/tutorials/overlay/ConversationTutorial.h"

#include <tuple>

#include "engine/skeleton/Skeleton.h"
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

float OverlapArea(const Rect& a, const Rect& b) {
  if (!a.Overlaps(b)) return 0;
  const Vec2 size = a.Intersection(b).Size();
  return size.x * size.y;
}

/// Where a box of `size` stands nearest to `wanted` within `reach` of the middle. It stays off
/// `focus` if it can at all, and off the `landmarks` as far as it can: the places tried are those
/// that just touch one side of something, so the answer is the nearest that hides least.
Vec2 PlaceClear(Vec2 wanted, Vec2 size, Vec2 reach, std::optional<Rect> focus,
                const std::vector<Rect>& landmarks) {
  std::vector<Rect> obstacles = landmarks;
  if (focus) obstacles.push_back(*focus);
  const Vec2 half = size / 2.0f + kGap;
  std::vector<float> xs{wanted.x}, ys{wanted.y};
  for (const Rect& obstacle : obstacles) {
    xs.insert(xs.end(), {obstacle.min.x - half.x, obstacle.max.x + half.x});
    ys.insert(ys.end(), {obstacle.min.y - half.y, obstacle.max.y + half.y});
  }
  const auto cost = [&](Vec2 place) {
    const Rect box = Rect::Around(place, size);
    float hidden = 0;
    for (const Rect& landmark : landmarks) hidden += OverlapArea(box, landmark);
    const float onFocus = focus ? OverlapArea(box, *focus) : 0;
    return std::tuple{onFocus, hidden, glm::length(place - wanted)};
  };
  Vec2 best = glm::clamp(wanted, -reach, reach);
  auto lowest = cost(best);
  for (const float x : xs) {
    for (const float y : ys) {
      const Vec2 place = glm::clamp(Vec2{x, y}, -reach, reach);
      if (const auto each = cost(place); each < lowest)
        std::tie(best, lowest) = std::pair{place, each};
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
  std::vector<Rect> landmarks;
  for (const Rect& area : Landmark::Areas()) landmarks.push_back(toOverlay.Bounds(area));

  const float scale = GameSetting::isSceneIPAD ? kTabletScale : 1;
  const Vec2 size = node.Size() * scale;
  const Vec2 reach = glm::max(node.Parent()->Size() - size, Vec2{0}) / 2.0f;
  node.SetScale(scale);
  node.SetLocalPosition(PlaceClear(wanted * scale, size, reach, focus, landmarks));
}

}  // namespace game
