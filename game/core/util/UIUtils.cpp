#include "game/core/util/UIUtils.h"

namespace game::UIUtils {

void SetAlphaImg(Graphic& image, float alpha) { GameSupportUI::OnSetAlphaImage(image, alpha); }

Color HexToColor(std::string_view hex) {
  constexpr size_t kDigits = 6;
  if (hex.size() < kDigits) throw BadValue{hex, "six hexadecimal digits"};
  Color color;
  Parse(fmt::format("#{}", hex.substr(0, kDigits)), color);
  return color;
}

void Reset(Node& node) {
  node.SetScale(1);
  node.rotation = 0;
  node.SetLocalPosition(Vec2{0});
}

void SetAndStretchToParentSize(Node& node, Node& parent) {
  node.SetParent(&parent);
  node.SetAnchors(Vec2{0}, Vec2{1});
  node.SetPivot(Vec2{0.5f});
  node.SetExtraSize(Vec2{0});
  node.position = Vec2{0};
}

void Destroy(Node* content) {
  if (content) content->DestroyChildren();
}

TweenHandle OnPlayCountAnimation(int countFrom, int countTo, float timeCount, Label& txtCount,
                                 std::string strAdd, Action callBack) {
  return GameSupportUI::OnPlayCountEffect(countFrom, countTo, timeCount, txtCount,
                                          std::move(strAdd), {}, std::move(callBack));
}

}  // namespace game::UIUtils
