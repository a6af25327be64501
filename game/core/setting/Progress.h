#pragma once

#include "engine/time/DateTime.h"

/// Questions about keys, cards, stars and infinite hearts. Levels open in groups of ten behind
/// key gates. Where no world is given, the current one is meant.
namespace game::GameSetting {

/// The level at which the next gate stands.
int GetKeyUnlock();
/// Moves the gate, but not past the world's last level.
void SetKeyUnlock(int key);
bool CheckKeyDone(int mapId, int levelId);
bool CheckCardDone(int mapId, int levelId);
/// Works out `LevelFindKey`.
void SetlevelKey();
/// Whether all keys up to the end of the level's group are won. Sets `LevelStartGroupKey` and
/// `LevelEndGroupKey`.
bool CheckFullKeyGroup(int level);
/// The keys that count towards a restaurant. Sets `StatusAllRes`.
int GetCurrentKeyRes(int IDRes);

/// Sets `IDResTracking`, `LevelStartGroup` and `LevelEndGroup`. 0 stands for `LevelFindKey`.
void SetLevelStartEndGroup(int currentLevel);

/// Whether every level of the level's group has three stars.
bool CheckFullStarGroup(int level);
bool CheckFullStarRes(int IDRes);
/// Whether the stars that open the bonus level are all won.
bool CheckFullLevel();

/// Whether infinite hearts are running.
bool CheckImmortalHeart();
/// What is left of them, by this device's clock; nothing when none run.
engine::TimeSpan ImmortalHeartLeft();
/// Lengthens the running period of infinite hearts, or starts one.
void AddImmortalHeart(engine::TimeSpan length);

}  // namespace game::GameSetting
