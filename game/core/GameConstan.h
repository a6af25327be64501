#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>

#include "engine/time/DateTime.h"
#include "game/core/RunValue.h"

/// The way that every reward and cost reaches coins, gems and hearts, and a few shared constants.
/// The store's product ids are in ProductIds.h.
namespace game::GameConstan {

inline constexpr char NameGame[] = "Mellowbrook";
/// The game's store page. It is a setting.
std::string URL_UPDATE();

inline constexpr int IDRes1 = 1, IDRes2 = 2, IDRes3 = 3, IDRes4 = 4, IDRes5 = 5, IDRes6 = 6,
                     IDRes7 = 7, IDRes8 = 8, IDRes9 = 9;
inline constexpr std::array lstIdRestaurant{IDRes1, IDRes2, IDRes3, IDRes4, IDRes5, IDRes6, IDRes7};
inline constexpr std::array lstIdWorldMap{1, 2};

// Scenes, by build index.
inline constexpr int id_map1 = 1, id_map2 = 2, id_MainScene = 6;

// Preference keys.
inline constexpr char PATH_DATABASE[] = "PATH_DATABASE";  ///< Followed by the game's version.
inline constexpr char isLikeFB[] = "isLikeFB";

/// The file name of the database archive.
inline auto& dataName = RunValue<std::string>("Database.zip");

inline constexpr int kStartingMaxHeart = 5;
/// Seconds until one heart comes back.
inline constexpr int timeCoutHeart = 1800;
/// The player's maximum as of the last `GetHeart`.
inline int& maxHeart = RunValue(kStartingMaxHeart);

/// Adds coins to the current world, or to `CustomIDMap` if `customCoin`. A negative number spends,
/// even below zero. The three texts tell analytics why; `refresh` updates the currency bars.
void AddCoin(std::string_view changeType, std::string_view desc, std::string_view detail,
             int number, bool refresh = true, bool customCoin = false, int CustomIDMap = 1);
/// As `AddCoin`, but gems never fall below zero.
void AddGem(std::string_view changeType, std::string_view desc, std::string_view detail, int number,
            bool refresh = true);
int GetCoin(bool customCoin = false, int IDMap = 1);
int GetGem();

int GetHeart();
/// Whether a heart more would find no room.
bool AreHeartsFull();
/// At most `kStartingMaxHeart`, whatever the player's maximum.
void SetHeart(int heart);
/// A negative number spends.
void AddHeart(int number);
void SetMaxHeart(int max);
/// When the heart that is coming back began to, or nothing if no refill runs. A start after now
/// means that the clock was set back: it becomes now, and that is stored, so that the wait is a
/// whole one and neither counts down from years nor refills every heart at once.
std::optional<engine::DateTime> HeartRefillStart();
/// Lengthens the running period of infinite hearts, or starts one.
void AddInfinityHeart(int minutes);

bool HasInternet();
/// Whether `newVersion` is the later dotted version. An empty one stands for the tables' version.
bool compareString(std::string_view oldVersion, std::string_view newVersion);
/// The name that analytics know a build index by, which is not always what the scene shows.
std::string getSceneName(int idScene);
/// For testers: three stars on everything that the bonus level asks for.
void SetFullLevel();

}  // namespace game::GameConstan
