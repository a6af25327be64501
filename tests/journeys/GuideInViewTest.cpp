// The guide's lessons over screens full of what she speaks of, at each window shape: a level's
// card, the upgrade screens, the shop's gift cards and a lost level's offers. She must leave in
// view what she points at and what she explains, and her words must stay readable.

#include "engine/scene/Camera.h"
#include "engine/text/Label.h"
#include "game/core/GameData.h"
#include "game/core/PlayerPrefKey.h"
#include "game/core/setting/Stage.h"
#include "game/core/setting/Tutorials.h"
#include "tests/game/maphub/OnMap.h"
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

/// What must stay in view on one screen while she talks over it: what she speaks of, the buttons
/// that the lesson leads to, the pictures of what is for sale, and the titles and counters.
struct Kept {
  std::string_view screen;       ///< A part of the path of the screen's nodes.
  std::string_view name;         ///< The start of a node's name.
  std::string_view on = screen;  ///< A part of the node's path.
};

// The first screen of these that shows is the one in front.
constexpr Kept kKept[] = {
    // An upgrade's own screen: its two pictures and its figures.
    {"/Info/", "ImgItem1"},
    {"/Info/", "imgItem"},
    {"/Info/", "stat"},
    {"/Info/", "title"},
    {"/Info/", "objCoin", "MiniTopbar"},
    // The upgrade screen: each card's picture and price.
    {"UIUpgrade", "imgItem"},
    {"UIUpgrade", "imgButton"},
    {"UIUpgrade", "title"},
    {"UIUpgrade", "objCoin", "MiniTopbar"},
    {"UIUpgrade", "objGem", "MiniTopbar"},
    // A level's card: the stars, what they bring, the goals, the boosts, Play and the upgrades.
    {"_objLevelScreen", "LstImgrank"},
    {"_objLevelScreen", "ProcessRank"},
    {"_objLevelScreen", "LstObjKey"},
    {"_objLevelScreen", "lstObjCard"},
    {"_objLevelScreen", "lstGemRank"},
    {"_objLevelScreen", "btnGoal"},
    {"_objLevelScreen", "btnBoost"},
    {"_objLevelScreen", "btnPlay"},
    {"_objLevelScreen", "btnUpgrade"},
    {"_objLevelScreen", "title"},
};

std::vector<Shown> ToKeepInView(const std::vector<Shown>& tree) {
  const auto front = std::ranges::find_if(kKept, [&](const Kept& kept) {
    return std::ranges::any_of(tree, [&](const Shown& s) { return IsOn(s, kept.screen); });
  });
  if (front == std::end(kKept)) return {};
  std::vector<Shown> kept;
  for (const Shown& shown : tree) {
    const bool is = std::ranges::any_of(kKept, [&](const Kept& each) {
      return each.screen == front->screen && IsOn(shown, each.on) &&
             shown.node->name.starts_with(each.name);
    });
    if (is) kept.push_back(shown);
  }
  return kept;
}

/// Her figure, unless she speaks from out of sight, and her bubble as drawn, in window pixels, with
/// the size of her words in canvas units.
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
  const bool speaks =
      std::ranges::any_of(guide.parts, [](const Shown& s) { return s.node->name == "bubble"; });
  return speaks ? std::optional{guide} : std::nullopt;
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
        for (const Shown& told : ToKeepInView(tree)) {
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
    // The cards' stars, goals and buttons, the screen's prices and pictures, the oven's pictures
    // and figures, and the titles and counters over them.
    EXPECT_THAT(screens, testing::IsSupersetOf({"LstImgrank", "btnGoal1", "btnBoost1", "btnPlay",
                                                "btnUpgrade", "imgButton", "imgItem", "ImgItem1",
                                                "stat1", "stat2", "title", "objCoin"}));
  }
}

/// A lesson that starts on a screen of its own, and what must stay in view while she talks there,
/// besides the markers and the hand: the cards that she speaks of, or an offer's boost and words.
struct Screenful {
  std::string_view name;
  std::function<void(Vec2 size, const std::function<void(Game&)>& follow)> play;
  std::string_view on;  ///< A part of the path of what is kept.
  std::vector<std::string_view> kept;
};

void OnTheShopsBoosts(Vec2 size, const std::function<void(Game&)>& follow) {
  using namespace PlayerPrefKey;
  OnMap game{Regular(30).With([] { GameSetting::SetTutorial(TUTORIAL_DAILY_GIFT, 0); }),
             {.size = size}};
  game.Tap("btnBarBoost").Until("ShopController").Wait(1).Tap("btnBoost");
  follow(game);
}

/// A level lost at its end, with the first offer of a boost that would save it.
std::function<void(Vec2, const std::function<void(Game&)>&)> Offered(int level, const char* flag,
                                                                     int condition) {
  return [=](Vec2 size, const std::function<void(Game&)>& follow) {
    Game game = Game::Level({1, level, 1}, Save{}.With([=] {
      GameSetting::SetTutorial(flag, 0);
      GameSetting::Condition_Level = condition;
    }),
                            size);
    ASSERT_TRUE(game.WaitFor(tools::IsBeingTaught, 300));
    follow(game);
  };
}

TEST(GuideInView, OnTheShopsGiftsAndALevelsOffersShesOffBothMarkersTheCardsAndTheWords) {
  const std::vector<std::string_view> offer{"imgOffered", "txtGain", "imgIcon", "txtContent"};
  const Screenful lessons[] = {
      {"the gift cards", OnTheShopsBoosts, "Gift/", {"txtName", "imgGift", "Content"}},
      {"more guests", Offered(2, "Tutorial_need_cus", GameSetting::kConditionNone), "/panel/",
       offer},
      {"more time", Offered(3, "Tutorial_need_time", GameSetting::kConditionNone), "/panel/",
       offer},
      {"a second chance", Offered(2, "Tutorial_need_sc", GameSetting::kConditionNoLeave), "/panel/",
       offer},
  };
  for (const Vec2 size : kWindowShapes) {
    for (const Screenful& lesson : lessons) {
      SCOPED_TRACE(fmt::format("{} at {}x{}", lesson.name, size.x, size.y));
      int talks = 0;
      lesson.play(size, [&](Game& game) {
        ASSERT_TRUE(game.WaitFor(tools::IsBeingTaught, 5));
        for (int steps = 0; tools::IsBeingTaught() && steps < 6; ++steps) {
          game.WaitFor([] { return tools::AskedSpot().has_value(); }, 5);
          game.Wait(0.6f);  // Her bubble springs into place.
          const std::vector<Shown> tree = game.Tree();
          if (const std::optional<Guide> guide = TalkingGuide(tree)) {
            ++talks;
            EXPECT_GE(guide->textSize, kLeastTextSize - 0.01f);
            for (const Shown& shown : tree) {
              const std::string& name = shown.node->name;
              const bool isMarker =
                  IsOn(shown, "ObjectTut/") &&
                  (name.starts_with("circle") || name == "buttonFrame" || name == "hand");
              const bool isKept = IsOn(shown, lesson.on) &&
                                  std::ranges::find(lesson.kept, name) != lesson.kept.end();
              if (!isMarker && !isKept) continue;
              for (const Shown& part : guide->parts) {
                EXPECT_FALSE(shown.rect.Overlaps(part.rect))
                    << "step " << steps << ": her " << part.node->name << " hides "
                    << shown.node->Path();
              }
            }
          }
          tools::FollowTutorialStep(game);
        }
      });
      EXPECT_GE(talks, 1);
    }
  }
}

}  // namespace
}  // namespace game
