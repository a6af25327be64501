/*
 * Lays out a speech bubble, keeps it within the camera's width and moves it from its source to its
 * resting place. ShowWarning depends on its order: SetUI sets the scales that FitBubble reads,
 * FitBubble sets the size that KeepOnScreen measures, and only then is the node put at its start.
 * Once it has landed, a timer calls Hide.
 */
#include "game/ui/popup/UIWarningHandle.h"

#include "engine/scene/Camera.h"
#include "engine/text/Label.h"
#include "game/ui/text/TextStyle.h"

namespace game {
namespace {

struct BubbleLayout {
  float scale;
  float upright;  ///< -1 turns the tail upwards.
};

constexpr BubbleLayout kLayouts[] = {{0.6f, 1}, {0.6f, -1}, {0.8f, 1}};
constexpr float kTextOffset = 11.5f;  ///< Away from the tail.
constexpr Vec2 kPadding{70, 52};
constexpr Vec2 kSmallestBubble{180, 100};
constexpr float kTravel = 50;
constexpr float kPopSeconds = 0.3f;
constexpr float kLingerSeconds = 0.5f;

}  // namespace

REGISTER_COMPONENT(UIWarningHandle);

void UIWarningHandle::OnCreated() {
  // The first toast keeps the place until its Hide clears it; one created meanwhile is not
  // recorded.
  if (!Instance) Instance = this;
}

void UIWarningHandle::ShowWarning(int idType, const Node& objPos, std::string_view strContent,
                                  Vec2 endPos, float timeHide) {
  // Set on landing and not reset, so a bubble that has landed ignores further calls.
  if (completeShow) return;
  SetUI(idType);
  txtContent->ChangeContent(strContent);
  FitBubble();
  KeepOnScreen(endPos);

  Node& node = GetNode();
  node.SetWorldPosition(objPos.WorldPosition());
  // It starts 50 nearer the source's side: an end height of 60 starts at 10, and -60 starts at
  // -10.
  node.SetLocalPosition({node.LocalPosition().x, endPos.y + (endPos.y > 0 ? -kTravel : kTravel)});
  node.SetScale(0);
  // On real time, because the pause menu explains its boosts with these.
  Tween().Scale(1, kPopSeconds).Ease(Ease::OutBack).IgnoreTimeScale();
  Tween()
      .MoveLocal(endPos, kPopSeconds)
      .Ease(Ease::OutBack)
      .IgnoreTimeScale()
      .OnComplete([=, this] {
        completeShow = true;
        Tween().Call(timeHide, [this] { Hide(); }).IgnoreTimeScale();
      });
}

void UIWarningHandle::Hide() {
  if (Instance == this) Instance = nullptr;
  if (!GetNode().IsActiveSelf()) return;
  SetActive(false);
  GetNode().Destroy(kLingerSeconds);
}

void UIWarningHandle::SetUI(int idType) {
  // An unknown type keeps the template's own layout.
  if (idType < kAbove || idType > kLargeAbove) return;
  const BubbleLayout& layout = kLayouts[idType - kAbove];
  objMain->SetScale(layout.scale);
  imgBg->scale.y = layout.upright;
  objText->position = {0, kTextOffset * layout.upright};
}

void UIWarningHandle::FitBubble() {
  const Vec2 size = glm::max(txtContent->GetLabel().PreferredSize() + kPadding, kSmallestBubble);
  imgBg->SetSize(size);
  // For text of 300 by 98 the size is 370 by 150. At scale 0.6 the body then moves (150 - 100) / 2
  // * 0.6 = 15, up or down according to the tail.
  objMain->SetSize(size);
  // More lines grow away from the tail, so that they never cover what they explain.
  objMain->position.y = (size.y - kSmallestBubble.y) / 2 * imgBg->scale.y * objMain->scale.y;
}

/// Near an edge the bubble slides inwards, while its tail stays on what it explains.
void UIWarningHandle::KeepOnScreen(Vec2 endPos) {
  // Measured at full scale in its final place, since the entrance starts from scale zero.
  GetNode().SetScale(1);
  GetNode().SetLocalPosition(endPos);
  const Rect bubble = objMain->WorldRect();
  const Rect view = Camera::View();
  if (bubble.IsEmpty()) return;
  const float overhang =
      std::max(bubble.max.x - view.max.x, 0.0f) - std::max(view.min.x - bubble.min.x, 0.0f);
  const float width = objMain->Size().x;
  const float reach = width / 2 - kPadding.x;
  // World overhang becomes the bubble's own units. With a width of 370 shown as 222, an overhang
  // of 30 on the right gives a shift of 50: the body moves left by 50 * 0.6 = 30 and the tail
  // right by 50, within its reach of 115.
  const float shift = overhang / bubble.Size().x * width;
  objMain->position.x = -shift * objMain->scale.x;
  tail->position.x = std::clamp(shift, -reach, reach);
}

}  // namespace game
