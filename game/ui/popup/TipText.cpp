#include "game/ui/popup/TipText.h"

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
  Tween(message).Move(end, timeTween).OnComplete([this, onEnd = options.onEnd] {
    GetNode().Destroy();
    if (onEnd) onEnd();
  });
}

void TipText::Describe(Attributes& attributes) {
  attributes.Add("deltaPos", deltaPos).Add("timeTween", timeTween);
}

}  // namespace game
