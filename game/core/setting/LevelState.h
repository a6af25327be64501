#pragma once

#include <string>
#include <vector>

#include "game/core/BoostType.h"
#include "game/core/Numbered.h"
#include "game/core/RunValue.h"

/// The counters and flags of the level being played. LevelPlay.h resets them.
namespace game::GameSetting {

inline int& Current_Coins = RunValue(0);
inline int& Current_Likes = RunValue(0);
inline int& Current_Dishes = RunValue(0);
inline int& Coins_Combo = RunValue(0);
inline int& Coins_Tip = RunValue(0);
/// The dish prices alone, without tips and combos: what a video on the win screen pays again.
inline int& Coin_New_DW = RunValue(0);

/// Play has begun.
inline bool& isStartGame = RunValue(false);
inline bool& isGamewin = RunValue(false);
inline bool& isGameLose = RunValue(false);
/// Gauges, clocks, spawning and walking stand still while this is set.
inline bool& isOnPause = RunValue(false);
/// The pause screen is open.
inline bool& isPauseGame = RunValue(false);
/// A heart is held back while the application is in the background.
inline bool& isTruHeart = RunValue(false);

// The offer that is waiting for an answer.
inline bool& isNeedCus = RunValue(false);
inline bool& isNeedTimer = RunValue(false);
inline bool& isNeedBoostChance = RunValue(false);
/// The second chance has been offered in this level.
inline bool& isShowChane = RunValue(false);
inline bool& isUsedChanceBoost = RunValue(false);

// What broke the stage's condition.
inline bool& isHungry = RunValue(false);       ///< A customer left.
inline bool& isItemFire = RunValue(false);     ///< A dish burnt.
inline bool& isItemRecebin = RunValue(false);  ///< A dish was thrown away.
/// A dish burnt, whatever the condition.
inline bool& BurnDaily = RunValue(false);

// The boosts chosen before the level.
inline bool& isNofire = RunValue(false);         ///< Boost 1.
inline bool& isNoTimer = RunValue(false);        ///< Boost 2.
inline bool& isDoubleCoin = RunValue(false);     ///< Boost 3.
inline bool& isUsingFaskcook = RunValue(false);  ///< Boost 6.
inline bool& useBoost11 = RunValue(false);
inline bool& useBoost12 = RunValue(false);
/// The shop was opened to buy one of them, and leads back to the level screen.
inline bool& isBuyBosster = RunValue(false);

// The boosts used in the level.
inline auto& isUseBoost = RunValue<Numbered<bool, kBoostCount>>();
inline int& numUseBoost = RunValue(0);
inline int& Count_NMC = RunValue(0);  ///< More customers.
inline int& Count_NMT = RunValue(0);  ///< More time.
inline int& Count_2nd = RunValue(0);  ///< Second chance.
inline int& Count_Pacitence = RunValue(0);
inline int& Count_FastService = RunValue(0);

}  // namespace game::GameSetting
