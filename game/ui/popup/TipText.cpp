#include "game/ui/popup/TipText.h"

#include "engine/scene/Camera.h"
#include "engine/scene/Scenes.h"
#include "engine/text/Label.h"
#include "engine/ui/Canvas.h"
#include "game/ui/text/I18nManager.h"

namespace game {

REGISTER_COMPONENT(TipText);

namespace {

Vec2 Heading(TipDirection direction) {
  switch (direction) {
    case TipDirection::Up:
      return {0, 1};
    case TipDirection::Down:
      return {0, -1};
    case TipDirection::Right:
      return {1, 0};
    default:
      return {-1, 0};
  }
}

/// The outermost of the anchor's ancestors that cut off what reaches past them, such as a list.
Node* OutermostClip(Node& anchor) {
  Node* outermost = nullptr;
  for (Node* node = &anchor; node; node = node->Parent()) {
    if (node->clip) outermost = node;
  }
  return outermost;
}

/// How far a span must move along its axis to lie inside another, or to start with it if too long.
float Into(float min, float max, float low, float high) {
  if (min < low) return low - min;
  if (max > high) return std::max(high - max, low - min);
  return 0;
}

}  // namespace

void TipText::Create(Node* anchor, std::string_view term, const TipOptions& options) {
  const Canvas* canvas = Scenes::FindFirst<Canvas>();
  if (!anchor && canvas) anchor = &canvas->GetNode();
  Instantiate<TipText>("Prefab/Social/UITips", anchor).Init(term, options);
}

void TipText::CreateSocialError(Node& anchor, std::string_view term, const TipOptions& options) {
  Instantiate<TipText>("Prefab/Social/UITipsSocial", &anchor).Init(term, options);
}

void TipText::Init(std::string_view term, const TipOptions& options) {
  GetNode().position = options.margin;
  I18nManager::SetLabelTerm(*txtMsg, term, options.textParams);
  Node& message = txtMsg->GetNode();
  message.SetSize({options.textWidth.value_or(message.Size().x),
                   options.textHeight.value_or(message.Size().y)});
  const Vec2 end = message.position + Heading(options.direction) * deltaPos;
  StandClear(end - message.position);
  Tween(message).Move(end, timeTween).OnComplete([this, onEnd = options.onEnd] {
    GetNode().Destroy();
    if (onEnd) onEnd();
  });
}

// A tip on a row of a list would be cut off by the list's edge as it drifts, or vanish with the
// row; one by a button at the window's edge would hang past it. It keeps its place by the anchor,
// but above every clip, and moves just enough to stay in the window all the way.
void TipText::StandClear(Vec2 drift) {
  Node& node = GetNode();
  if (Node* clip = OutermostClip(node)) node.SetParent(clip->Parent(), true);

  const Node& message = txtMsg->GetNode();
  const Rect start = message.WorldRect();
  const Vec2 travel = node.ToWorld().Direction(drift);
  const Rect path = start.Union({start.min + travel, start.max + travel});
  constexpr float kEdge = 0.15f;  // World units: a word's outline never touches the edge.
  const Rect view{Camera::View().min + kEdge, Camera::View().max - kEdge};
  const Vec2 shift{Into(path.min.x, path.max.x, view.min.x, view.max.x),
                   Into(path.min.y, path.max.y, view.min.y, view.max.y)};
  node.SetWorldPosition(node.WorldPosition() + shift);
}

void TipText::Describe(Attributes& attributes) {
  attributes.Add("deltaPos", deltaPos).Add("timeTween", timeTween);
}

}  // namespace game
