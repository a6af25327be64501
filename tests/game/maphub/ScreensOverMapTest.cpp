#include <fmt/format.h>

#include "engine/scene/SceneWalk.h"
#include "engine/ui/Graphic.h"
#include "game/core/setting/Config.h"
#include "game/ui/popup/UIController.h"
#include "tests/game/maphub/OnMap.h"

namespace game {
namespace {

/// How much of the map shows through what lies over the whole window, from 1 where nothing does
/// to 0 under a screen that hides it.
float MapShowingThrough(Vec2 window) {
  const Rect whole{Vec2{0}, window};
  float through = 1;
  bool isMapDrawn = false;
  SceneWalk walk;
  for (const SceneWalk::Entry& entry : walk.Run(SceneWalk::Filter::Drawn)) {
    // The map, or a still picture of it that stands in while it sleeps under a screen.
    const std::string path = entry.node->Path();
    if (path.starts_with("Canvas/LevelMap") || path == "Canvas/Afterimage") {
      isMapDrawn = true;
      continue;
    }
    const Rect drawn = entry.toScreen.Bounds(entry.node->LocalRect());
    if (drawn.Intersection(whole) != whole) continue;
    for (const Graphic* graphic : SceneWalk::GraphicsOf(*entry.node)) {
      if (graphic->FillsItsNode()) through *= 1 - graphic->color.a * entry.opacity;
    }
  }
  return isMapDrawn ? through : 0;
}

/// The map's own buttons that are still there to be seen, and tapped, beside the screen.
std::vector<std::string> MapButtonsInView(Game& game, Vec2 window) {
  const Rect whole{Vec2{0}, window};
  std::vector<std::string> shown;
  for (const tools::Shown& node : game.Tree()) {
    const std::string path = node.node->Path();
    const bool isBar =
        path.starts_with("Canvas/Hub/SideMenu") || path.starts_with("Canvas/Hub/TopBarMap");
    if (isBar && node.rect.Overlaps(whole) && node.IsTappable()) shown.push_back(node.node->name);
  }
  return shown;
}

struct OverTheMap {
  const char* name;
  void (*open)(OnMap& game);
};

void TeamScreen(OnMap& game) {
  GameSetting::OpenLoginFb = 1;  // The friends' tab is offered to players who may log in.
  game.Open("Prefabs/UISocial");
  game.Wait(1);
}

const OverTheMap kScreens[] = {
    {"the team screen", TeamScreen},
    {"the friends, from the team screen",
     [](OnMap& game) {
       TeamScreen(game);
       game.Tap("tab5").Wait(1).Tap("btnOpenFriends").Until("SocialFriends").Wait(1);
     }},
    {"the season pass, as its guide first shows it",
     [](OnMap& game) {
       UIController::InitSSP();
       game.Until("txtTutorial").Wait(1);
     }},
};

// The shop lies over the map and dims it. The team screens and the season pass hid it behind a
// plain dark window, with wide empty bands around them at 4:3 and on tall phones: the team
// screen's own dim was opaque, and a second dim over the first, the friends' or the pass's
// guide's, all but blacked out the map; the pass put the map away altogether.
TEST(ScreensOverTheMap, LetTheMapShowThroughAsTheShopDoes) {
  for (const Vec2 window : kWindowShapes) {
    SCOPED_TRACE(fmt::format("{}x{}", window.x, window.y));
    float shop = 0;
    {
      OnMap game{Regular(23), {.size = window}};
      game.Open("Prefabs/Shop");
      game.Wait(1);
      shop = MapShowingThrough(window);
      EXPECT_THAT(MapButtonsInView(game, window), testing::IsEmpty()) << "the shop";
    }
    ASSERT_GT(shop, 0.25f);
    for (const OverTheMap& screen : kScreens) {
      OnMap game{Regular(23), {.size = window}};
      screen.open(game);
      EXPECT_NEAR(MapShowingThrough(window), shop, 0.02f) << screen.name;
      // Its bars, which the screen's own would stand over, step back as they do for the shop.
      EXPECT_THAT(MapButtonsInView(game, window), testing::IsEmpty()) << screen.name;
    }
  }
}

}  // namespace
}  // namespace game
