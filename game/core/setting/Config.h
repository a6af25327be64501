#pragma once

#include <string>

#include "game/core/Numbered.h"
#include "game/core/RunValue.h"

/// Versions and switches, from the tables, the content version file and remote configuration.
namespace game::GameSetting {

inline auto& DB_URL = RunValue<std::string>();
inline auto& AB_Test = RunValue<std::string>();
inline int& OpenLoginFb = RunValue(1);

// The versions that the content archives must have.
inline auto& versionBundleRes = RunValue<Numbered<std::string, 7, 2>>();
inline auto& versionBundleMap2 = RunValue<std::string>();
inline auto& versionBundleDeco2 = RunValue<std::string>();

// The latest version of the game, and its update popup.
inline auto& strVersion = RunValue<std::string>();
inline auto& strTitle = RunValue<std::string>();
inline auto& strContent = RunValue<std::string>();
inline auto& strForce = RunValue<std::string>();
inline auto& strState = RunValue<std::string>();  ///< "ON" to check the version at all.

// Testers' devices.
inline bool& isUserTest = RunValue(false);
inline int& StateTestButton = RunValue(0);  ///< 1 opens the QA window.
inline int& levelUlockTestbutton = RunValue(0);
inline bool& isUnlockAll = RunValue(false);

// Which languages are on offer.
inline int& Language_English = RunValue(0);
inline int& Language_Vietnamese = RunValue(0);
inline int& Language_French = RunValue(0);
inline int& Language_Japanese = RunValue(0);
inline int& Language_German = RunValue(0);
inline int& Language_Spanish = RunValue(0);
inline int& Language_Italian = RunValue(0);
inline int& Language_Korean = RunValue(0);
inline int& Language_Russian = RunValue(0);
inline int& Language_Thai = RunValue(0);
inline int& Language_Chinese = RunValue(0);
inline int& Language_Indonesian = RunValue(0);

// Music volumes, from 0 to 1.
inline float& VolumeMap = RunValue(0.0f);
inline float& VolumeUpgrade = RunValue(0.0f);
inline auto& VolumeRes = RunValue<Numbered<float, 7>>();

// Teams.
inline int& _gemCreateTeam = RunValue(0);
inline int& _maxMember = RunValue(0);

}  // namespace game::GameSetting
