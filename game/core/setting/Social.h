#pragma once

#include <map>
#include <string>
#include <vector>

#include "game/core/RunValue.h"
#include "game/data/SocialRecords.h"

/// What the social screens keep between openings. Nothing clears it when they close.
namespace game::GameSetting {

/// The friends whom the current request for lives addresses.
inline auto& lstfbidRequest = RunValue<std::vector<std::string>>();
// The friends chosen to be asked for lives.
inline auto& LstIDFriends = RunValue<std::vector<std::string>>();
inline auto& LstNameFriends = RunValue<std::vector<std::string>>();
// The friends chosen to be sent lives, and the requests which that answers.
inline auto& LstIDSendHeart = RunValue<std::vector<std::string>>();
inline auto& LstIDRequestSendHeart = RunValue<std::vector<std::string>>();

/// The social network's friends who play, by their network id and by their user id in decimal.
inline auto& lstInfoFriends = RunValue<std::map<std::string, InfoFriends>>();
inline auto& infoHeightscore = RunValue<std::map<std::string, InfoFriends>>();

/// The profile shows the social account's picture rather than a chosen avatar.
inline bool& UseAvarFacebook = RunValue(true);
inline auto& COUNTRY_NAME = RunValue<std::string>();
/// The player opened the login popup.
inline bool& isClickConnectFB = RunValue(false);
/// The login popup has been offered in this run.
inline bool& isClickShowPopupFB = RunValue(false);

// The games on the more-games panel.
inline auto& LstLinkGoodglePlay = RunValue<std::vector<std::string>>();
inline auto& LstAppName = RunValue<std::vector<std::string>>();

}  // namespace game::GameSetting
