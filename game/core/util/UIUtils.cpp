/*
 * Small helpers over colours, nodes and counting labels, which hold no state and do not depend on
 * one another.
 */
#include "game/core/util/UIUtils.h"

namespace game::UIUtils {

Color HexToColor(std::string_view hex) {
  constexpr size_t kDigits = 6;
  if (hex.size() < kDigits) throw BadValue{hex, "six hexadecimal digits"};
  Color color;
  // Characters after the sixth are dropped: "ff8800cc" is parsed as "#ff8800". The check above
  // tests only the length.
  Parse(fmt::format("#{}", hex.substr(0, kDigits)), color);
  return color;
}

void Reset(Node& node) {
  node.SetScale(1);
  node.rotation = 0;
  node.SetLocalPosition(Vec2{0});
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
