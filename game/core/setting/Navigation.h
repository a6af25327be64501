#pragma once

#include "game/core/Enums.h"
#include "game/core/Numbered.h"
#include "game/core/RunValue.h"

/// Where the player is, and what the map has to show on the way back to it.
namespace game::GameSetting {

inline auto& STATUSGAME = RunValue(game::STATUSGAME::SceneDownload);
inline int& IDWorldMap = RunValue(0);
inline int& IDRestaurant = RunValue(0);
/// The number, within its world, of the level that was chosen or is being played.
inline int& Num_Levels = RunValue(0);
/// The level that the map treats as the last one reached.
inline int& Num_LevelsTmp = RunValue(0);
/// The level whose node was last tapped.
inline int& NumLevelClick = RunValue(0);
/// The level whose screen the map reopens on return; 0 for none.
inline int& NumLastLevelShow = RunValue(0);
/// The last level of the current world.
inline int& maxLevelWorld = RunValue(0);
inline bool& IsBonusLevel = RunValue(false);
/// How many levels the player has lost.
inline int& GameLost = RunValue(0);

// Worked out by the queries in Progress.h.
/// The level that still has to win its key before the next gate opens.
inline int& LevelFindKey = RunValue(1);
inline int& LevelStartGroupKey = RunValue(0);
inline int& LevelEndGroupKey = RunValue(0);
/// 1 for an open restaurant.
inline auto& StatusAllRes = RunValue(Numbered<int, 9>{1});

// Reported with analytics events.
inline int& IDResTracking = RunValue(0);
inline int& LevelStartGroup = RunValue(0);
inline int& LevelEndGroup = RunValue(0);
inline constexpr int NumLevel_Res = 0;

// How the map was entered.
/// Through the world chooser, which may also have chosen a restaurant to scroll to.
inline bool& SeclectMap = RunValue(false);
inline auto& ChooseRes = RunValue<Numbered<bool, 7>>();
/// The game has just started and the map has not positioned itself yet.
inline bool& LoginGame = RunValue(false);
/// This is the first map entry of this launch.
inline bool& isFirstTimeLoginGame = RunValue(false);
/// A level has been played in this launch.
inline bool& isPlayGame = RunValue(false);
inline int& IDMapBeforeSpinWhell = RunValue(0);
/// The gems that the map's top bar showed when it was left, and counts on from.
inline int& Current_Gems_Temp = RunValue(0);

// Effects that the map owes the player.
inline bool& isShowKey = RunValue(false);
inline bool& isShowCard = RunValue(false);
inline bool& isEffectKeyCard = RunValue(false);  ///< One of those two is playing.
inline bool& isEffect3star = RunValue(false);
/// The level group whose landmark or restaurant has just opened.
inline int& idLevelEffectGroup = RunValue(0);
/// A landmark is opening, and the map ignores taps meanwhile.
inline bool& isTapingLandmark = RunValue(false);

/// The tag on the level screen: 1 for the hard-level reward, 2 for the season pass.
inline int& ShowTagSelectLevel = RunValue(2);

}  // namespace game::GameSetting
