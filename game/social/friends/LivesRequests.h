#pragma once

#include <map>
#include <string>
#include <string_view>

#include "game/core/RunValue.h"

namespace game {

/// One pending app request from a friend.
struct RequetsInfo {
  std::string id;  ///< The sender's network id.
  std::string message;
  std::string title;  ///< The sender's name.
  std::string btnName;
  std::string requetID;
};

namespace GameSetting {
/// The pending requests by their id: friends who ask for a life, and friends who sent one.
inline auto& LstInfoAsk = RunValue<std::map<std::string, RequetsInfo>>();
inline auto& LstInfoSend = RunValue<std::map<std::string, RequetsInfo>>();
}  // namespace GameSetting

/// The lives that friends exchange as app requests of the social network.
namespace LivesRequests {
inline constexpr char kAsk[] = "ask_lives";
inline constexpr char kSend[] = "send_lives";
/// The requests of that type in a reply of the network. An entry that does not read is skipped.
std::map<std::string, RequetsInfo> Read(const std::string& raw, std::string_view type);
/// The data text of an outgoing request.
std::string DataText(std::string_view type);
/// "timeask_" and the friend's id: the local date on which the player last asked them.
std::string AskStampKey(const std::string& networkId);
std::string Today();
}  // namespace LivesRequests

}  // namespace game
