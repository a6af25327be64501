#include "tests/support/game/Game.h"
#include "tools/drive/Monkey.h"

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

}  // namespace
}  // namespace game
