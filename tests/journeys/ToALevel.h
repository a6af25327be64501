#pragma once

#include <fmt/format.h>

#include "game/core/setting/LevelState.h"
#include "game/level/GameManage.h"
#include "game/map/ManageLevel.h"
#include "tests/support/game/Game.h"

/// A player's way from the map into a level and out of it again.
namespace game::journeys {

inline void Press(Game& game, std::string_view button, float seconds = 30) {
  game.Until(button, seconds).Wait(0.7f).Tap(button).Wait(0.1f);
}

inline void AwaitMap(Game& game) {
  ASSERT_TRUE(game.WaitFor([] { return ManageLevel::Instance && !GameManage::Instance; }, 30));
  ManageLevel::Instance->isAutoShowLevel = false;
  game.Wait(2);
}

/// Scrolls the map to the level and opens its screen.
inline void Choose(Game& game, int level) {
  AwaitMap(game);
  game.WaitFor([] { return !ManageLevel::Instance->IsBusy(); }, 10);
  ManageLevel::Instance->Scrollmap1(level - 1);
  Press(game, fmt::format("Level{}", level));
}

inline void Start(Game& game) {
  Press(game, "btnPlay");
  ASSERT_TRUE(game.WaitFor([] { return GameManage::Instance && GameSetting::isStartGame; }, 20));
}

inline void WinAndContinue(Game& game) {
  GameManage::Instance->TestButton(1);
  Press(game, "btnTaptpContinue");
}

inline void LoseAndWait(Game& game) {
  GameManage::Instance->TestButton(2);
  game.Until("GameLost", 30).Wait(1);
}

}  // namespace game::journeys
