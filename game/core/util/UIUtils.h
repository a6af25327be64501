#pragma once

#include "game/core/util/GameSupportUI.h"

namespace game::UIUtils {

using GameSupportUI::OnInitButton;

/// From the first six digits, without a "#". Throws if they are not hexadecimal.
Color HexToColor(std::string_view hex);

/// Back to its parent's pivot, upright and at full size.
void Reset(Node& node);
/// Destroys the children, not the node.
void Destroy(Node* content);

TweenHandle OnPlayCountAnimation(int countFrom, int countTo, float timeCount, Label& txtCount,
                                 std::string strAdd = {}, Action callBack = {});

}  // namespace game::UIUtils
