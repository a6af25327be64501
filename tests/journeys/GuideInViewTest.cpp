// The guide's lessons over screens full of what she speaks of, at each window shape: a level's
// card, the upgrade screens, the shop's gift cards and a lost level's offers. She must leave in
// view what she points at and what she explains, and her words must stay readable.

#include "engine/scene/Camera.h"
#include "engine/text/Label.h"
#include "engine/ui/Button.h"
#include "engine/ui/InputField.h"
#include "game/core/GameData.h"
#include "game/core/PlayerPrefKey.h"
#include "game/core/setting/Stage.h"
#include "game/core/setting/Tutorials.h"
#include "game/core/setting/Unlocks.h"
#include "game/data/sync/DataLoginUtils.h"
#include "game/social/chat/ChatController.h"
#include "game/tutorials/overlay/PosTarget.h"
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
    {"UIUpgrade", "tab"},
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
    {"_objLevelScreen", "btnConnectFB"},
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

/// The line under an upgrade's figures that says what it is for, which a marker round the button
/// below it must leave in view, with each marker drawn.
std::vector<std::pair<Shown, Shown>> MarkersOverExplanations(const std::vector<Shown>& tree) {
  std::vector<std::pair<Shown, Shown>> pairs;
  for (const Shown& marker : tree) {
    const bool isMarker =
        IsOn(marker, "ObjectTut/buttonFrame/") || IsOn(marker, "ObjectTut/circle");
    if (!isMarker || marker.rect.IsEmpty()) continue;
    for (const Shown& line : tree) {
      const std::string& name = line.node->name;
      if (IsOn(line, "/Info/") && (name == "ContentKittchen" || name == "ContentFood"))
        pairs.emplace_back(marker, line);
    }
  }
  return pairs;
}

/// Her bubble springs as it appears, and a step's words can come a moment after its tap.
void SpringIntoPlace(Game& game) {
  game.Wait(0.6f);
  game.WaitFor(
      [&] {
        const auto bubble = game.Find("conversationTutorial/panel/bubble");
        return !bubble || bubble->node->scale == Vec2{1};
      },
      1);
}

/// The buttons and fields on the screen, dimmed or not, besides her overlay's own and a surface
/// that takes a tap anywhere, as much of each as a clipping list leaves in view.
std::vector<Shown> ControlsInSight(const std::vector<Shown>& tree) {
  std::map<const Node*, Rect> drawn;
  for (const Shown& shown : tree) drawn[shown.node.Get()] = shown.rect;
  const Rect screen = Screen::Viewport();
  const auto area = [](const Rect& rect) { return rect.Size().x * rect.Size().y; };
  const auto her =
      std::ranges::find(tree, "conversationTutorial", [](const Shown& s) { return s.node->name; });
  const Node* overlay = her == tree.end() ? nullptr : her->node->Parent();
  std::vector<Shown> controls;
  for (Shown shown : tree) {
    const Node& node = *shown.node;
    const bool isControl = node.Get<engine::Button>() || node.Get<engine::InputField>();
    if (!isControl || (overlay && node.IsInside(*overlay))) continue;
    for (const Node* above = &node; above && !above->escapesClip; above = above->Parent()) {
      const Node* holder = above->Parent();
      if (holder && holder->clip && drawn.contains(holder))
        shown.rect = shown.rect.Intersection(drawn[holder]);
    }
    shown.rect = shown.rect.Intersection(screen);
    if (!shown.rect.IsEmpty() && area(shown.rect) <= area(screen) / 4) controls.push_back(shown);
  }
  return controls;
}

/// Fails for each control that a part of her stands over.
void ExpectClearOfControls(const std::vector<Shown>& tree, const std::vector<Shown>& guide,
                           std::string_view where) {
  for (const Shown& control : ControlsInSight(tree)) {
    for (const Shown& part : guide) {
      EXPECT_FALSE(control.rect.Overlaps(part.rect))
          << where << " her " << part.node->name << " stands over " << control.node->Path();
    }
  }
}

/// Her figure, unless she speaks from out of sight, her bubble and the hint to tap that hangs from
/// it, as drawn, in window pixels, with the size of her words in canvas units.
struct Guide {
  std::vector<Shown> parts;
  float textSize = 0;
};

std::optional<Guide> TalkingGuide(const std::vector<Shown>& tree) {
  Guide guide;
  float fontSize = 0;
  for (const Shown& shown : tree) {
    if (!IsOn(shown, "conversationTutorial/panel/")) continue;
    const std::string& name = shown.node->name;
    if (name == "figure" || name == "bubble" || name == "tapToContinue")
      guide.parts.push_back(shown);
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
      SpringIntoPlace(game);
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
        ExpectClearOfControls(tree, guide->parts,
                              fmt::format("at level {}", GameData::OnGetLevel()));
      }
      for (const auto& [marker, line] : MarkersOverExplanations(tree)) {
        EXPECT_FALSE(marker.rect.Overlaps(line.rect))
            << "at level " << GameData::OnGetLevel() << " " << marker.node->Path() << " hides "
            << line.node->Path();
      }
      tools::FollowTutorialStep(game);
    }
    EXPECT_GT(talks, 5);
    // The cards' stars, goals and buttons, the screen's prices, pictures and tabs, the oven's
    // pictures and figures, and the titles and counters over them.
    EXPECT_THAT(screens, testing::IsSupersetOf({"LstImgrank", "btnGoal1", "btnBoost1", "btnPlay",
                                                "btnUpgrade", "btnConnectFB", "imgButton",
                                                "imgItem", "tabCook", "ImgItem1", "stat1", "stat2",
                                                "title", "objCoin"}));
  }
}

/// A lesson that starts on a screen of its own, and what must stay in view while she talks there,
/// besides the markers and the hand: the cards that she speaks of, or an offer's boost and words.
struct Screenful {
  std::string_view name;
  std::function<void(Vec2 size, const std::function<void(Game&)>& follow)> play;
  std::string_view on;  ///< A part of the path of what is kept.
  std::vector<std::string_view> kept;
  /// Something in the scene that she speaks of, all of which is kept while her words begin so.
  PosTarget subject = PosTarget::NONE;
  std::string_view saying;
};

void OnTheShopsBoosts(Vec2 size, const std::function<void(Game&)>& follow) {
  using namespace PlayerPrefKey;
  OnMap game{Regular(30).With([] { GameSetting::SetTutorial(TUTORIAL_DAILY_GIFT, 0); }),
             {.size = size}};
  // The bar's boost opens the shop on its boosts, where the lesson starts at once.
  game.Tap("btnBarBoost").Until("ShopController");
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

/// Plays the lesson at one size and checks each step that she speaks at.
void KeepsInView(const Screenful& lesson, Vec2 size, int mostSteps = 6) {
  int talks = 0;
  lesson.play(size, [&](Game& game) {
    ASSERT_TRUE(game.WaitFor(tools::IsBeingTaught, 5));
    for (int steps = 0; tools::IsBeingTaught() && steps < mostSteps; ++steps) {
      game.WaitFor([] { return tools::AskedSpot().has_value(); }, 5);
      SpringIntoPlace(game);
      const std::vector<Shown> tree = game.Tree();
      if (const std::optional<Guide> guide = TalkingGuide(tree)) {
        ++talks;
        EXPECT_GE(guide->textSize, kLeastTextSize - 0.01f);
        ExpectClearOfControls(tree, guide->parts, fmt::format("step {}:", steps));
        for (const Shown& shown : tree) {
          const std::string& name = shown.node->name;
          const bool isMarker =
              IsOn(shown, "ObjectTut/") &&
              (name.starts_with("circle") || name == "buttonFrame" || name == "hand");
          const Node* subject = game.Text("txtTutorial").starts_with(lesson.saying)
                                    ? FindTarget(lesson.subject)
                                    : nullptr;
          const bool isKept = (IsOn(shown, lesson.on) &&
                               std::ranges::find(lesson.kept, name) != lesson.kept.end()) ||
                              (subject && shown.node->IsInside(*subject) && !shown.rect.IsEmpty());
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

/// The card of the first level of the second restaurant, which she opens with a word of it.
void OnTheSecondRestaurantsCard(Vec2 size, const std::function<void(Game&)>& follow) {
  OnMap game{Regular(11).With([] { GameSetting::SetTutorial(PlayerPrefKey::TUTORIAL_LEVEL11, 0); }),
             {.size = size}};
  if (!game.IsShown("LevelScreen")) game.Tap("Level11").Until("LevelScreen");
  follow(game);
}

TEST(GuideInView, OnTheShopsGiftsAndALevelsOffersShesOffBothMarkersTheCardsAndTheWords) {
  const std::vector<std::string_view> offer{"imgOffered", "txtGain", "imgIcon", "txtContent"};
  const Screenful lessons[] = {
      {"the second restaurant's first card",
       OnTheSecondRestaurantsCard,
       "_objLevelScreen",
       {"LstImgrank", "ProcessRank", "LstObjKey", "lstObjCard", "lstGemRank", "btnGoal1",
        "btnGoal2", "btnGoal3", "btnBoost1", "btnBoost3", "btnBoost6", "btnBoost11", "btnUpgrade",
        "btnConnectFB", "btnClose", "title"}},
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
      KeepsInView(lesson, size);
    }
  }
}

void OnThePass(Vec2 size, const std::function<void(Game&)>& follow) {
  OnMap game{Regular(20), {.size = size}};
  if (game.IsShown("LevelScreen")) game.Tap("btnClose").Wait(1);
  game.Tap("btnSSP").Wait(1.5f);
  follow(game);
}

void InTheChat(Vec2 size, const std::function<void(Game&)>& follow) {
  OnMap game{Regular(30).With([] { GameSetting::SetTutorial(PlayerPrefKey::TUTORIAL_SOCIAL, 1); }),
             {.size = size}};
  DataLoginUtils::SyncTeamId.Set(42);
  game.Open("Prefabs/UISocial");
  game.Tap("btnOpenChat").Until("ChatController");
  ChatController::Instance->ShowSample();  // A team's lines, as the server would send them.
  follow(game);
}

/// From the map into the resort, where the first object is built and given another look.
void InTheResort(Vec2 size, const std::function<void(Game&)>& follow) {
  using namespace PlayerPrefKey;
  OnMap game{Save{}.AtLevel(GameSetting::LEVEL_UNLOCK_DECORATE).With([] {
               for (const char* lesson :
                    {TUTORIAL_DECORATE_MAP, TUTORIAL_DECORATE_BUILD, TUTORIAL_DECORATE})
                 GameSetting::SetTutorial(lesson, 0);
             }),
             {.size = size}};
  tools::FollowTutorials(game);  // On the map, she leads the way there.
  game.Until("DecorateController", 20);
  follow(game);
}

// In the resort she stood on the object that she praised, and at 4:3 on the missions' rows and a
// row's Build under the list's dim; on the pass on its premium rewards; and in the chat on the
// team's lines, and then on its tabs' words at 16:9.
TEST(GuideInView, InTheResortThePassAndTheChatShesOffWhatSheSpeaksOf) {
  const Screenful lessons[] = {
      {"the resort", InTheResort, "ItemMission", {"body"}, PosTarget::FirstMission, "Beautiful!"},
      {"the season pass", OnThePass, "SeasonPass(Clone)", {"lanePremium", "laneFree", "btnClose"}},
      {"the team's chat",
       InTheChat,
       "TeamChat(Clone)",
       {"lines", "txtName", "imgAvatar", "txtChatMenu", "TxtInboxMenu"}},
  };
  for (const Vec2 size : kWindowShapes) {
    for (const Screenful& lesson : lessons) {
      SCOPED_TRACE(fmt::format("{} at {}x{}", lesson.name, size.x, size.y));
      KeepsInView(lesson, size, 14);
    }
  }
}

// Asked to keep another look, a player who had tried one not yet owned tapped the button that she
// showed, and a video played: nothing on the button said that it would.
TEST(GuideInView, AnotherLookThatAVideoPaysForSaysSoOnTheButtonThatSheShows) {
  for (const Vec2 size : kWindowShapes) {
    SCOPED_TRACE(fmt::format("{}x{}", size.x, size.y));
    bool isAsked = false;
    InTheResort(size, [&](Game& game) {
      ASSERT_TRUE(game.WaitFor(tools::IsBeingTaught, 5));
      for (int steps = 0; tools::IsBeingTaught() && steps < 14 && !isAsked; ++steps) {
        game.WaitFor([] { return tools::AskedSpot().has_value(); }, 5);
        SpringIntoPlace(game);
        const std::string said = game.Text("txtTutorial");
        if (said.starts_with("Try another")) {
          game.Tap("btnOption2").Wait(1);
          continue;
        }
        if (said.starts_with("Tap here to keep it")) {
          isAsked = true;
          EXPECT_TRUE(game.IsShown("btnChoose/face/videoGlyph"));
          EXPECT_EQ(game.Get("imgIconGemBupble").Inspect().sprite, "ui/video");
          const std::optional<Guide> guide = TalkingGuide(game.Tree());
          ASSERT_TRUE(guide);
          for (const Shown& part : guide->parts) {
            for (const char* shown : {"bupbleGem", "btnChoose"}) {
              EXPECT_FALSE(part.rect.Overlaps(game.Get(shown).rect))
                  << "her " << part.node->name << " hides " << shown;
            }
          }
          // The ring round the button and the hand that points at it leave the price in view.
          const Rect price = game.Get("bupbleGem").rect;
          for (const Shown& shown : game.Tree()) {
            const std::string& name = shown.node->name;
            const bool isMarker =
                IsOn(shown, "ObjectTut/") && (name.starts_with("circle") || name == "hand");
            EXPECT_FALSE(isMarker && !shown.rect.IsEmpty() && shown.rect.Overlaps(price))
                << shown.node->Path() << " hides the price";
          }
        }
        tools::FollowTutorialStep(game);
      }
    });
    EXPECT_TRUE(isAsked);
  }
}

}  // namespace
}  // namespace game
