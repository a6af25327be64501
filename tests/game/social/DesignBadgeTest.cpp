#include "game/social/badges/DesignBadge.h"

#include "engine/scene/Scenes.h"
#include "game/social/CreateTeam.h"
#include "game/social/EditTeamInfo.h"
#include "game/social/UISocialHandle.h"
#include "tests/support/game/Game.h"

namespace game {
namespace {

/// The team screen with the owner's editor open on a team whose badge is background 3, icon 7,
/// edge 12, middle 5 and icon colour 9.
class BadgeDesigner : public testing::Test {
 protected:
  static constexpr int kTeamsBadge = 307120509;

  BadgeDesigner() : game{Game::Sandbox()} { game.Open("Prefabs/UISocial"); }

  void OpenEditor() {
    UISocialHandle::Instance->OpenUIEditTeam();
    EditTeamInfo::Instance->ShowInfoTeam({.id = 7, .name = "Bakers", .avatar_id = kTeamsBadge});
    game.Wait(0.1f);
  }

  /// Where a player without a team finds it: on the team screen's first tab.
  CreateTeam& OpenCreateForm() {
    Instantiate("Prefabs/UI/Social/CreateTeam",
                UISocialHandle::Instance->GetNode().Find("panelCreate"));
    game.Wait(0.1f);
    return *CreateTeam::instance;
  }

  static BadgeParts Preview() { return DesignBadgeController::instance->Preview(); }
  static BadgeParts Shown(Component& form) {
    return form.GetNode().GetInChildren<ItemBadgeController>()->Parts();
  }
  /// The item of that picker that carries the tick.
  std::vector<std::string> Ticked() const {
    std::vector<std::string> ticked;
    for (const char* kind : {"shape", "icon", "colour"}) {
      for (int n = 1; n <= BadgeParts::kColours; ++n) {
        if (game.IsShown(fmt::format("{}{}/objSelected", kind, n)))
          ticked.push_back(fmt::format("{}{}", kind, n));
      }
    }
    return ticked;
  }

  /// What each shown close button closes, by the node it sits on.
  std::vector<std::string> Closes() const {
    std::vector<std::string> closes;
    for (const tools::Shown& shown : game.Tree()) {
      if (shown.node->name == "btnClose") closes.push_back(shown.node->Parent()->name);
    }
    return closes;
  }

  Game game;
};

TEST_F(BadgeDesigner, StartsFromTheTeamsBadgeAndHandsTheNewOneToTheEditor) {
  OpenEditor();
  game.Tap("btnBadge");
  ASSERT_TRUE(DesignBadgeController::instance);
  EXPECT_EQ(Preview(), (BadgeParts{3, 7, 12, 5, 9}));
  EXPECT_EQ(Ticked(), (std::vector<std::string>{"shape3", "colour12"}));

  game.Tap("shape12").Tap("btnCore").Tap("colour20");
  EXPECT_EQ(Ticked(), (std::vector<std::string>{"shape12", "colour20"}));
  game.Tap("btnInternal").Tap("icon10");
  EXPECT_EQ(Ticked(), (std::vector<std::string>{"icon10", "colour9"}));
  game.Tap("colour20");
  EXPECT_EQ(DesignBadgeController::instance->StrAvatarId(), "1210122020");

  game.Tap("btnOk").Wait(0.1f);
  EXPECT_FALSE(DesignBadgeController::instance);
  EXPECT_EQ(CreateTeam::idAvata, 1210122020);
  EXPECT_EQ(Shown(*EditTeamInfo::Instance), (BadgeParts{12, 10, 12, 20, 20}));
  EXPECT_TRUE(game.IsShown("btnSave"));  // The editor is still there, under it.
}

TEST_F(BadgeDesigner, AWhiteIconHasNoColourToPickAndKeepsNone) {
  CreateTeam& form = OpenCreateForm();
  game.Tap("btnBadge");
  EXPECT_EQ(Preview(), (BadgeParts{1, 1, 1, 2, 0}));  // A new team's badge.
  game.Tap("btnInternal");
  EXPECT_FALSE(game.IsShown("colour1"));  // Icon 1 is white.
  game.Tap("icon8");
  EXPECT_TRUE(game.IsShown("colour1"));
  game.Tap("icon4");
  EXPECT_FALSE(game.IsShown("colour1"));
  // Outside, the shape's colours are there whatever the icon.
  game.Tap("btnExternal");
  EXPECT_TRUE(game.IsShown("colour1"));

  game.Tap("btnOk").Wait(0.1f);
  EXPECT_EQ(CreateTeam::idAvata, 104010200);
  EXPECT_EQ(Shown(form), (BadgeParts{1, 4, 1, 2, 0}));
}

TEST_F(BadgeDesigner, ClosingHandsNothingBack) {
  OpenEditor();
  CreateTeam::idAvata = TeamBadge::kDefault;
  game.Tap("btnBadge").Tap("shape5").Tap("colour3");
  // One red button: the designer's, not the one that would close the whole screen.
  EXPECT_EQ(Closes(), (std::vector<std::string>{"DesignBadge(Clone)"}));
  game.Tap("DesignBadge/btnClose").Wait(0.1f);
  EXPECT_EQ(Closes(), (std::vector<std::string>{"panel"}));
  EXPECT_FALSE(DesignBadgeController::instance);
  EXPECT_EQ(CreateTeam::idAvata, TeamBadge::kDefault);
  EXPECT_EQ(Shown(*EditTeamInfo::Instance), (BadgeParts{3, 7, 12, 5, 9}));
}

TEST_F(BadgeDesigner, TheDiceThrowsAWholeBadgeWithinTheLists) {
  OpenEditor();
  game.Tap("btnBadge").Tap("btnCore");
  for (int throw_ = 0; throw_ < 40; ++throw_) {
    game.Tap("btnDice");
    const BadgeParts parts = Preview();
    EXPECT_THAT(parts.bg, testing::AllOf(testing::Ge(1), testing::Le(BadgeParts::kBackgrounds)));
    EXPECT_THAT(parts.icon, testing::AllOf(testing::Ge(1), testing::Le(BadgeParts::kIcons)));
    EXPECT_THAT(parts.border, testing::AllOf(testing::Ge(1), testing::Le(BadgeParts::kColours)));
    EXPECT_THAT(parts.core, testing::AllOf(testing::Ge(1), testing::Le(BadgeParts::kColours)));
    // The pickers follow the throw; the colours show the middle, the tab that is open.
    EXPECT_EQ(Ticked(), (std::vector<std::string>{fmt::format("shape{}", parts.bg),
                                                  fmt::format("colour{}", parts.core)}));
  }
}

}  // namespace
}  // namespace game
