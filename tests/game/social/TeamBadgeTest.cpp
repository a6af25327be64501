/*
 * Checks that a team badge packs its parts into one integer and back, and that a drawn badge shows
 * those parts. The first test is plain arithmetic; the second opens the badge prefab in a sandbox
 * game, draws an id on it and reads the sprites and colours back through Drawn.
 */
#include "game/social/badges/TeamBadge.h"

#include "engine/assets/Sprite.h"
#include "engine/ui/Image.h"
#include "game/core/setting/Screens.h"
#include "tests/support/game/Game.h"

namespace game {
namespace {

TEST(TeamBadge, TheFivePartsTravelAsTwoDigitFields) {
  const struct {
    BadgeParts parts;
    // Two decimal digits a part, with the first part leading and so losing its zero: 3, 07, 12,
    // 05, 09 reads 307120509.
    int avatarId;
  } kCases[] = {
      {{3, 7, 12, 5, 9}, 307120509},
      {{12, 10, 20, 20, 20}, 1210202020},
      {{1, 1, 1, 2, 0}, 101010200},
  };
  for (const auto& each : kCases) {
    EXPECT_EQ(TeamBadge::Encode(each.parts), each.avatarId);
    EXPECT_EQ(TeamBadge::Decode(each.avatarId), each.parts) << each.avatarId;
  }
  // A short badge has no icon colour, and takes the last one decoded.
  EXPECT_EQ(TeamBadge::Decode(TeamBadge::kDefault, 14), (BadgeParts{1, 1, 1, 2, 14}));
  // Three digits are too few for the parts, so Decode gives back nothing rather than a badge.
  EXPECT_FALSE(TeamBadge::Decode(999));
}

struct Drawn {
  std::string border, icon;
  Color borderColour, iconColour;
};

Drawn Draw(Game& game, int avatarId) {
  Node& badge = game.Open("Prefabs/UI/Social/TeamBadge");
  TeamBadge::Draw(badge, avatarId);
  const auto image = [&](std::string_view id) -> Image& {
    return badge.Find(id)->Require<Image>();
  };
  return {image("imgBadgeBorder").GetSprite()->name, image("imgBadgeIcon").GetSprite()->name,
          image("imgBadgeBorder").color, image("imgBadgeIcon").color};
}

TEST(TeamBadge, APeersPartsBeyondTheListsAreSkippedAndAnUnchosenIconColourIsWhite) {
  Game game = Game::Sandbox();
  const Drawn fine = Draw(game, 307120509);
  EXPECT_EQ(fine.border, "social/badge-border3");
  EXPECT_EQ(fine.icon, "social/badge-icon7");
  // Colours count from 1 in the id and from 0 in the list: colour 12 is entry 11, and icon colour
  // 9 is entry 8.
  EXPECT_EQ(fine.borderColour, GameSetting::badgeColor[11]);
  EXPECT_EQ(fine.iconColour, GameSetting::badgeColor[8]);

  const Drawn wild = Draw(game, 1399259999);  // Background 13, icon 99, colours 25, 99, 99.
  EXPECT_EQ(wild.border, "social/badge-border1");
  EXPECT_EQ(wild.icon, "social/badge-icon1");
  EXPECT_EQ(wild.borderColour, kWhite);

  EXPECT_EQ(Draw(game, 108010200).iconColour, kWhite);  // Icon 8 with colour 0.
  EXPECT_EQ(Draw(game, 104010209).iconColour, kWhite);  // Icons up to 5 stay white.
}

}  // namespace
}  // namespace game
