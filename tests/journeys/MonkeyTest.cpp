#include "engine/base/Problems.h"
#include "engine/base/Random.h"
#include "tests/support/game/Game.h"
#include "tools/drive/Monkey.h"
#include "tools/drive/Protocol.h"

namespace game {
namespace {

// A taste of tools/drive/abuse. Whatever the monkey breaks is a problem, which fails the test.
TEST(Monkey, FindsNothingAsANewPlayerOrLaterOn) {
  for (const Save& save : {Save{}, Save{}.AtLevel(36), Save{}.AtLevel(40, 1, 2)}) {
    Game game{save, {.seed = 11}};
    tools::Monkey monkey{game, 11};
    monkey.Run(240);
    EXPECT_FALSE(monkey.popupsSeen.empty());
  }
}

// A level shows the same buttons and stations from its start to its end, and the monkey's cooking
// takes minutes in which it picks nothing from the screen. A long level that plays on is still a
// way out: this seed's took it for a trap within 40 seconds.
TEST(Monkey, TakesALevelThatPlaysOnForAWayOut) {
  tools::Driver game{{.seed = 3036, .size = {1024, 768}}};
  ASSERT_EQ(tools::Answer(game, "level 2 103 1").Dump(), R"({"ok":true,"value":null})");
  tools::Monkey monkey{game, Random::Stream().Next()};
  monkey.stuckSeconds = 40;
  monkey.Run(300);
  EXPECT_THAT(Problems::All(), testing::IsEmpty());
}

// After a purchase in a level, the balances that came with the shop stay on top of the popups, slid
// out of view, and nothing can be tapped while a timed level closes. This seed's cooking took the
// last minute and a half of such a level, which the monkey counted as a minute and a half in which
// that popup had held the player.
TEST(Monkey, TakesALevelThatGetsOnUnderTheBalancesForAWayOut) {
  tools::Driver game{{.seed = 22013, .size = {2340, 1080}}};
  ASSERT_EQ(tools::Answer(game, "level 2 12 3").Dump(), R"({"ok":true,"value":null})");
  tools::Monkey monkey{game, Random::Stream().Next()};
  monkey.Run(1800);
  EXPECT_THAT(Problems::All(), testing::IsEmpty());
  EXPECT_TRUE(monkey.popupsSeen.contains("MiniTopbar"));
}

}  // namespace
}  // namespace game
