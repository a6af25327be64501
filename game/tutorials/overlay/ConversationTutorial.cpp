#include "game/tutorials/overlay/ConversationTutorial.h"

#include "engine/skeleton/Skeleton.h"
#include "game/core/setting/Screens.h"
#include "game/ui/audio/AudioManage.h"
#include "game/ui/text/TextStyle.h"

namespace game {
namespace {

constexpr float kTabletScale = 0.8f;
constexpr int kMouthTrack = 1;

/// The nearest place for `box` above or below `obstacle`, on the side that has more room.
float HeightClearOf(const Rect& box, const Rect& obstacle) {
  const float half = box.Size().y / 2;
  return obstacle.Centre().y > 0 ? obstacle.min.y - half : obstacle.max.y + half;
}

}  // namespace

REGISTER_COMPONENT(ConversationTutorial);

void ConversationTutorial::OnConversation(Vec2 position, std::string_view text, float dir) {
  const bool isRepeat = panel->IsActiveSelf() && txtTutorial->GetCurrentContent() == text;
  isShown = true;
  wanted = position;
  panel->SetActive(true);
  panel->scale.x = GroupText->scale.x = dir < 0 ? -1 : 1;
  if (isRepeat) return;

  txtTutorial->ChangeContent(text);
  animMC->SetAnimation(kMouthTrack, "talk", false);
  AudioManage::PlayShowBubble();
  bubble->SetScale(0.7f);
  Tween(bubble).Scale(1, 0.25f).Ease(Ease::OutBack).IgnoreTimeScale();
}

void ConversationTutorial::Follow(std::optional<Rect> keepClear, bool asksForTap) {
  // Hiding waits until now, so that she does not leave and come back between two steps.
  panel->SetActive(isShown);
  if (!isShown) return;
  tapToContinue->SetActive(asksForTap);

  Node& node = GetNode();
  const float scale = GameSetting::isSceneIPAD ? kTabletScale : 1;
  const Vec2 size = node.Size() * scale;
  const Vec2 reach = glm::max(node.Parent()->Size() - size, Vec2{0}) / 2.0f;
  Vec2 place = glm::clamp(wanted * scale, -reach, reach);
  if (const Rect box = Rect::Around(place, size); keepClear && box.Overlaps(*keepClear)) {
    place.y = std::clamp(HeightClearOf(box, *keepClear), -reach.y, reach.y);
  }
  node.SetScale(scale);
  node.SetLocalPosition(place);
}

}  // namespace game
