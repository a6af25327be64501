#pragma once

#include <functional>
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

bool IsFacebookLoggedIn();
void FacebookGet(std::string_view path, OnReply onReply);

}  // namespace game::Account
