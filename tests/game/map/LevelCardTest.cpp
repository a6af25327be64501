#include <fmt/format.h>

#include "tests/game/maphub/OnMap.h"

namespace game {
namespace {

// The bar under a stage's stars carries what each stage brings, a key, a card or gems, beside the
// socket that the bar reaches on that stage. They were drawn over the sockets and over each other,
// and the key and the card swell as they pulse.
TEST(LevelCard, ShowsWhatEachStageBringsWithNoIconOverAnother) {
  for (const Vec2 window : kWindowShapes) {
    SCOPED_TRACE(fmt::format("{}x{}", window.x, window.y));
    OnMap game{Regular(23), {.size = window}};
    game.Tap("Level23").Until("LevelScreen").Wait(1);
    for (int frame = 0; frame < 30; ++frame) {
      game.Wait(0.1f);
      std::vector<std::pair<std::string, Rect>> icons;
      for (const tools::Shown& shown : game.Tree()) {
        if (shown.node->Path().find("/objRank/") == std::string::npos) continue;
        const std::string sprite = shown.Inspect().sprite;
        if (sprite == "ui/key" || sprite == "ui/reward-card" || sprite == "ui/gem" ||
            sprite == "ui/socket")
          icons.emplace_back(sprite, shown.rect);
      }
      ASSERT_EQ(icons.size(), 7u);  // Three sockets, the key, the card and two stages' gems.
      for (size_t one = 0; one < icons.size(); ++one) {
        for (size_t other = one + 1; other < icons.size(); ++other) {
          EXPECT_FALSE(icons[one].second.Overlaps(icons[other].second))
              << icons[one].first << " over " << icons[other].first << " at frame " << frame;
        }
      }
    }
  }
}

// The card's Connect button hangs off its side, across from the tag, as the map's own button, which
// the card sends away, stood there.
TEST(LevelCard, ItsConnectButtonStandsInTheWindowClearOfTheCardsOtherControlsAndTags) {
  for (const Vec2 window : kWindowShapes) {
    SCOPED_TRACE(fmt::format("{}x{}", window.x, window.y));
    OnMap game{Regular(23), {.size = window}};
    game.Tap("Level23").Until("LevelScreen").Wait(1);
    const tools::Shown connect = game.Get("panel/btnConnectFB");
    EXPECT_EQ(connect.rect.Intersection(Rect{{0, 0}, window}), connect.rect);
    for (const tools::Shown& shown : game.Tree()) {
      const std::string path = shown.node->Path();
      if (path.find("_objLevelScreen/") == path.npos || path.find("btnConnectFB") != path.npos)
        continue;
      const bool isTag = path.ends_with("SSPGroup") || path.ends_with("HardLevelGroup");
      if (!isTag && !shown.IsTappable()) continue;
      EXPECT_FALSE(connect.rect.Overlaps(shown.rect)) << path;
    }
  }
}

}  // namespace
}  // namespace game
