#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>

/// The player's account, on the game server and on Facebook.
namespace game::Account {

struct Reply {
  bool success = false;
  std::string data;
};

using OnReply = std::function<void(const Reply&)>;

// The data of a successful login is the player's profile, as JSON.
void APILoginByDevice(OnReply onReply);
void APILoginByFacebook(OnReply onReply);
/// The login of the type that the player is logged in with, only to read their profile.
void ReadOwnProfile(OnReply onReply);
/// Stores the profile that a login's data holds as the player's own (`GameSetting::DicProfile`).
/// Data that does not read changes nothing and is logged.
void KeepOwnProfile(const std::string& data);

/// The fewest letters of a player's name, and the most.
inline constexpr int kShortestName = 3, kLongestName = 12;
/// The player's name on the social network as a name here: what a name may not hold dropped,
/// blanks trimmed, cut to the longest. Nothing when too little is left.
std::optional<std::string> NameFromNetwork(std::string_view name);

bool IsFacebookLoggedIn();
void FacebookGet(std::string_view path, OnReply onReply);

}  // namespace game::Account
