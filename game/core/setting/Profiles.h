#pragma once

#include <map>
#include <string>
#include "engine/storage/JsonFields.h"
#include "game/core/RunValue.h"

namespace game {

/// A player's profile, as the game server keeps it. Its ids count from 1.
struct ChangeProfileParam {
  int avatar_id = 0;
  std::string avatar_url;
  std::string fullname;
  int avatar_frame = 0;

  JSON_FIELDS(avatar_id, avatar_url, fullname, avatar_frame)
};

namespace GameSetting {

/// The profiles fetched so far, by user id.
inline auto& DicProfile = RunValue<std::map<int, ChangeProfileParam>>();

}  // namespace GameSetting

}  // namespace game
