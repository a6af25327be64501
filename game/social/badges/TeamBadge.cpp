#include "game/social/badges/TeamBadge.h"

#include "engine/ui/Image.h"
#include "game/core/RunValue.h"
#include "game/core/setting/Screens.h"

namespace game {

REGISTER_COMPONENT(ItemBadgeController);

namespace {

constexpr int kLongBadge = 100'000'000;  // Nine digits or more: the icon colour is there too.
constexpr int kShortestBadge = 1000;
constexpr Vec2 kIconTwoOffset{-5, 0};  // The second icon leans right, and is drawn a little left.

int& lastIconColor = RunValue(0);

bool Within(int value, int most) { return value >= 1 && value <= most; }

/// Colour n of the badge palette; 0 and anything beyond it are white.
Color BadgeColour(int n) {
  return Within(n, BadgeParts::kColours) ? GameSetting::badgeColor[n - 1] : kWhite;
}

}  // namespace

int TeamBadge::Encode(const BadgeParts& parts) {
  return parts.bg * 100'000'000 + parts.icon * 1'000'000 + parts.border * 10'000 +
         parts.core * 100 + parts.iconColor;
}

std::optional<BadgeParts> TeamBadge::Decode(int avatarId, int lastIconColor) {
  if (avatarId < kShortestBadge) return std::nullopt;
  if (avatarId >= kLongBadge) {
    return BadgeParts{avatarId / 100'000'000, avatarId / 1'000'000 % 100, avatarId / 10'000 % 100,
                      avatarId / 100 % 100, avatarId % 100};
  }
  return BadgeParts{avatarId / 1'000'000, avatarId / 10'000 % 100, avatarId / 100 % 100,
                    avatarId % 100, lastIconColor};
}

void TeamBadge::Draw(Node& node, int avatarId) {
  const std::optional<BadgeParts> parts = Decode(avatarId, lastIconColor);
  if (!parts) return;  // Not a badge: the view keeps what it showed.
  if (avatarId >= kLongBadge) lastIconColor = parts->iconColor;
  if (ItemBadgeController* badge = node.GetInChildren<ItemBadgeController>())
    badge->SetUiBadge(*parts);
}

void ItemBadgeController::SetUiBadge(int bg, int icon, int border, int core, int iconColor) {
  if (Within(bg, BadgeParts::kBackgrounds)) {
    typeBg = bg;
    imgBadgeBorder->SetSprite(fmt::format("social/badge-border{}", bg));
    imgBadgeCore->SetSprite(fmt::format("social/badge-core{}", bg));
  }
  if (Within(icon, BadgeParts::kIcons)) {
    typeIcon = icon;
    imgBadgeIcon->SetSprite(fmt::format("social/badge-icon{}", icon));
    imgBadgeIcon->GetNode().SetLocalPosition(icon == 2 ? kIconTwoOffset : Vec2{0});
  }
  if (Within(border, BadgeParts::kColours)) {
    typeBorderColor = border;
    imgBadgeBorder->color = BadgeColour(border);
  }
  if (Within(core, BadgeParts::kColours)) {
    typeCoreColor = core;
    imgBadgeCore->color = BadgeColour(core);
  }
  // A white icon takes no colour; one not chosen yet (0) shows white too.
  if (typeIcon > BadgeParts::kLastWhiteIcon && Within(iconColor, BadgeParts::kColours))
    typeIconColor = iconColor;
  RefreshColor();
}

void ItemBadgeController::RefreshColor() {
  imgBadgeIcon->color =
      typeIcon <= BadgeParts::kLastWhiteIcon ? kWhite : BadgeColour(typeIconColor);
}

}  // namespace game
