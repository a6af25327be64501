#pragma once

#include <string>
#include <string_view>

#include "game/core/PrefValue.h"

/// Who the player is to the game server. These are plain preferences, and are never pushed.
namespace game::DataLoginUtils {

inline constexpr int kNotLoggedIn = -1, kLoginByDevice = 0, kLoginByFacebook = 1;
inline constexpr PrefValue<int> SyncLoginType{"SyncLoginType", kNotLoggedIn};

/// 0 until the server knows the player. Setting it also tells analytics.
int SyncUserId();
void SetSyncUserId(int id);

inline constexpr PrefValue<int> SyncTeamId{"SyncTeamId"};  ///< 0 without a team.
inline constexpr PrefValue<std::string> SyncUserName{"SyncUserName"};
inline constexpr PrefValue<std::string> SyncFullName{"SyncFullName"};  ///< The name shown.
inline constexpr PrefValue<std::string> ReferralCode{"player_referal_code"};

/// The cached friend list, and 1 while it must be fetched again.
inline constexpr PrefValue<std::string> FBFriendData{"fb_friend_data"};
inline constexpr PrefValue<int> FetchFBFriendData{"fetch_fb_friend_data"};

/// When the server last took a push; the present moment if it never has.
std::string SyncLastTime();
void SetSyncLastTime(std::string_view time);
/// 1 while the next push must be a full one.
inline constexpr PrefValue<int> SyncAllDatas{"SyncAllDatas"};
/// 1 while it must also make the server take this device's save.
inline constexpr PrefValue<int> SyncForceLastDeviceId{"SyncForceLastDeviceId"};
/// The server that gave the user id, by its "ApiUrl" setting: empty for the game's own. An id is
/// only good on the server that gave it.
inline constexpr PrefValue<std::string> SyncServer{"SyncServer"};
/// While a choice between two saves waits for the player: the kind of login that opened it, so
/// that a game closed meanwhile logs in the same way at its next start and asks again.
inline constexpr PrefValue<int> SyncChoiceOpen{"SyncChoiceOpen"};

std::string PlayerCountry();
inline constexpr PrefValue<std::string> PlayerCity{"player_city"};
inline constexpr PrefValue<std::string> PlayerTimeZone{"player_time_zone"};
inline constexpr PrefValue<std::string> PlayerTimeOffset{"player_time_offset"};

/// Empty until the first `GetDeviceID`.
inline constexpr PrefValue<std::string> SyncDeviceId{"SyncDeviceId"};
std::string GetDeviceID();
void CreateNewDeviceID();
/// What the player logs in with: the Facebook id after a Facebook login, otherwise the device id.
std::string GetUserName();

std::string GetOneSignalToken();
std::string GetOneSignalUserId();

/// The "client_info" and "basic_info" of a login or a forced push.
std::string ClientDataToJson();
std::string BasicDataToJson();

}  // namespace game::DataLoginUtils
