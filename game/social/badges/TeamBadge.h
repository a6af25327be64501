#pragma once

#include <optional>

#include "game/core/Engine.h"

namespace engine {
class Image;
}

namespace game {

/// The parts of a team's badge; 0 leaves a part as it was.
struct BadgeParts {
  static constexpr int kBackgrounds = 12, kIcons = 10, kColours = 20;
  /// Icons up to this one are always white; the later ones take the icon colour.
  static constexpr int kLastWhiteIcon = 5;

  int bg = 0, icon = 0, border = 0, core = 0, iconColor = 0;

  bool operator==(const BadgeParts&) const = default;
};

/// How a badge travels: one integer, the team's `avatar_id`, of two-digit decimal fields.
namespace TeamBadge {

/// A new team's badge.
inline constexpr int kDefault = 1010102;

/// Background, icon, border, core and icon colour, each in two digits.
int Encode(const BadgeParts& parts);
/// None for fewer than four digits. A short badge has no icon colour of its own and takes
/// `lastIconColor`, that of the last long badge decoded.
std::optional<BadgeParts> Decode(int avatarId, int lastIconColor = 0);
/// Decodes and draws on the `ItemBadgeController` on or below `node`, remembering the icon
/// colour of a long badge for the short ones that follow.
void Draw(Node& node, int avatarId);

}  // namespace TeamBadge

/// A team's badge: a background of a border and a core, each tinted, and an icon over it.
class ItemBadgeController final : public Component {
 public:
  /// Draws each part that is not 0. A part beyond its range, as a peer might send, is skipped.
  void SetUiBadge(int typeBg, int typeIcon, int typeBorderColor, int typeCoreColor,
                  int typeIconColor);
  void SetUiBadge(const BadgeParts& parts) {
    SetUiBadge(parts.bg, parts.icon, parts.border, parts.core, parts.iconColor);
  }
  void RefreshColor();
  BadgeParts Parts() const {
    return {typeBg, typeIcon, typeBorderColor, typeCoreColor, typeIconColor};
  }

 private:
  Bound<Image> imgBadgeBorder{this, "imgBadgeBorder"};
  Bound<Image> imgBadgeCore{this, "imgBadgeCore"};
  Bound<Image> imgBadgeIcon{this, "imgBadgeIcon"};
  int typeBg = 0, typeIcon = 0, typeBorderColor = 0, typeCoreColor = 0, typeIconColor = 0;
};

}  // namespace game
