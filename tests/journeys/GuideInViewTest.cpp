// A stranger's first lessons on the map, at each window shape: the guide talks over a level's card
// and the upgrade screens, and must leave in view what she speaks of.

#include "engine/scene/Camera.h"
#include "engine/text/Label.h"
#include "game/core/GameData.h"
#include "game/core/setting/Tutorials.h"
#include "tests/support/game/Game.h"
#include "tools/drive/bot/Pupil.h"
#include "tools/drive/bot/Traveller.h"

namespace game {
namespace {

using tools::Shown;

constexpr float kLeastTextSize = 20;

bool IsOn(const Shown& shown, std::string_view screen) {
  return shown.node->Path().find(screen) != std::string::npos;
}

/// What the screen in front shows that the guide speaks of: a level card's stars, the bar of what
/// they bring and its goals; the upgrade screen's prices; an upgrade's pictures and figures.
std::vector<Shown> Explained(const std::vector<Shown>& tree) {
  const bool isDetail = std::ranges::any_of(tree, [](const Shown& s) { return IsOn(s, "/Info/"); });
  const bool isUpgrades =
      std::ranges::any_of(tree, [](const Shown& s) { return IsOn(s, "UIUpgrade"); });
  std::vector<Shown> told;
  for (const Shown& shown : tree) {
    const std::string& name = shown.node->name;
    const bool is =
        isDetail ? IsOn(shown, "/Info/") &&
                       (name == "ImgItem1" || name == "imgItem" || name.starts_with("stat"))
        : isUpgrades
            ? name == "imgButton"
            : IsOn(shown, "_objLevelScreen") &&
                  (name == "LstImgrank" || name == "ProcessRank" || name.starts_with("LstObjKey") ||
                   name == "lstObjCard" || name == "lstGemRank" || name.starts_with("btnGoal"));
    if (is) told.push_back(shown);
  }
  return told;
}

/// Her figure and her bubble as drawn, in window pixels, with the size of her words in canvas
/// units.
struct Guide {
  std::vector<Shown> parts;
  float textSize = 0;
};

std::optional<Guide> TalkingGuide(const std::vector<Shown>& tree) {
  Guide guide;
  float fontSize = 0;
  for (const Shown& shown : tree) {
    if (!IsOn(shown, "conversationTutorial/panel/")) continue;
    if (shown.node->name == "figure" || shown.node->name == "bubble") guide.parts.push_back(shown);
    if (shown.node->name == "txtTutorial")
      fontSize = shown.node->Require<engine::Label>().ShownFontSize();
  }
  // At rest: her bubble springs as it appears.
  const Shown& her =
      *std::ranges::find(tree, "conversationTutorial", [](const Shown& s) { return s.node->name; });
  const float canvasPixels = Screen::Size().y / 720.0f;
  guide.textSize = fontSize * her.rect.Size().y / her.node->Size().y / canvasPixels;
  return guide.parts.size() == 2 ? std::optional{guide} : std::nullopt;
}

TEST(GuideInView, FromANewSaveShesOffTheStarsThePricesThePicturesAndTheFigures) {
  for (const Vec2 size : kWindowShapes) {
    SCOPED_TRACE(fmt::format("{}x{}", size.x, size.y));
    Game game{Save{}, {.size = size}};
    tools::Traveller traveller{game};
    std::set<std::string> screens;
    int talks = 0;
    for (int steps = 0; !GameSetting::HasTutorial("TUTORIAL_UPGRADE"); ++steps) {
      ASSERT_LT(steps, 2000) << "stuck at level " << GameData::OnGetLevel();
      if (!tools::IsBeingTaught()) {
        traveller.Step();
        continue;
      }
      game.Wait(0.6f);  // Her bubble springs into place.
      const std::vector<Shown> tree = game.Tree();
      const std::optional<Guide> guide = TalkingGuide(tree);
      if (guide && GameData::OnGetLevel() >= 2) {
        ++talks;
        for (const Shown& told : Explained(tree)) {
          screens.insert(told.node->name);
          for (const Shown& part : guide->parts) {
            EXPECT_FALSE(told.rect.Overlaps(part.rect))
                << "at level " << GameData::OnGetLevel() << " her " << part.node->name << " hides "
                << told.node->Path();
          }
        }
        EXPECT_GE(guide->textSize, kLeastTextSize - 0.01f);
      }
      tools::FollowTutorialStep(game);
    }
    EXPECT_GT(talks, 5);
    // The card's stars and goals, the screen's prices, and the oven's pictures and figures.
    EXPECT_THAT(screens, testing::IsSupersetOf({"LstImgrank", "btnGoal1", "imgButton", "ImgItem1",
                                                "imgItem", "stat1", "stat2"}));
  }
}

}  // namespace
}  // namespace game
