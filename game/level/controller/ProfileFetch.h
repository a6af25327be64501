#pragma once

#include <map>
#include <string>

#include "engine/storage/JsonFields.h"
#include "game/core/RunValue.h"

namespace game {

/// How a player appears to others.
struct ChangeProfileParam {
  int avatar_id = 0;
  std::string avatar_url;
  std::string fullname;
  int avatar_frame = 0;

  JSON_FIELDS(avatar_id, avatar_url, fullname, avatar_frame)
};

namespace GameSetting {
/// By server user id.
inline auto& DicProfile = RunValue<std::map<int, ChangeProfileParam>>();
}  // namespace GameSetting

/// Asks the server for the player's profile, if it knows the player. A failure changes nothing.
void GetCurrentUserData();

}  // namespace game
