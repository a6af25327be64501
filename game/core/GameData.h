#pragma once

#include <array>
#include <string>
#include <string_view>

/// How far the player has come, and the patience of the current level's customers.
namespace game::GameData {

inline constexpr int TOTAL_LEVEL_WORLD1 = 90;
inline constexpr int TOTAL_LEVEL_WORLD2 = 120;
inline constexpr int TOTAL_LEVEL_WORLD3 = 90;
inline constexpr int kLevelsPerGroup = 10;
/// Each level has one stage for each star.
inline constexpr int kLastStage = 3;
/// How many of a boost come with its tutorial.
inline constexpr int DEFAULT_BOOST_QUANTITY = 3;

/// By restaurant id.
inline constexpr std::array<std::string_view, 10> RestaurantName{"",
                                                                 "Love Cake",
                                                                 "The Breakfast Place",
                                                                 "Seafood Buffet",
                                                                 "Burger Queen",
                                                                 "Roman de Paris ",
                                                                 "Ole' Spain",
                                                                 "Brotzeit German",
                                                                 "New Restaurant",
                                                                 "New Restaurant"};

/// `level`, but no further than the world goes. Unknown worlds have no end.
int CapLevel(int mapId, int level);
/// The highest unlocked level of a world; 0 stands for the current world.
int OnGetLevel(int mapId = 0);
void OnSetLevelUnlock(int mapId, int levelUnlock);
/// `lvUnlock` counts across the worlds: 91 is the first level of world 2.
bool CheckUnlockLevel(int lvUnlock);

/// The seconds of patience that a new customer has, with every bonus.
float OnGetTimeWait();

/// The address that the social network gave, for the coming-soon popup's mailing list; empty
/// when it gave none.
std::string userFacebookEmail();
/// Whether the player has signed up to the mailing list.
bool isSubscriber();
void isSubscriber(bool subscribed);
/// The mailing list's sign-up page, from the setting "SubscribeUrl"; empty when unset.
std::string URL_SUBCRIBE();

/// For testers: finishes the tutorials of the boosts unlocked below `level`, gifts included.
void SetTutorialBoostUsingTestbtn(int level);

}  // namespace game::GameData
