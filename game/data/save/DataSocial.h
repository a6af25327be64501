#pragma once

#include <string>
#include <string_view>

#include "game/data/save/Stored.h"

namespace game {

/// The player's profile on this device. It is never pushed, and survives a pull and a logout.
class DataSocial final : public DataManagerBase {
 public:
  DataSocial() : DataManagerBase{"social"} {}

  /// The token of the last Facebook login. It lies in a file of its own that only the player can
  /// read, never in the preferences. Do not log it.
  std::string FbToken();
  void SetFbToken(std::string_view token);

  StoredText fbId{this, "fbId", {.initial = ""}};
  StoredText fbName{this, "fbName", {.initial = ""}};
  StoredText avatarUrl{this, "avatarUrl", {.initial = ""}};
  StoredInt avatarId{this, "avatarId", {.initial = 0}};
  /// The badge of the player's team.
  StoredInt avatarTeamId{this, "avatarTeamId", {.initial = 0}};
  /// 1 once the profile was changed on the server.
  StoredInt changeProfile{this, "changeProfile", {.initial = 0}};
  StoredText teamName{this, "teamName", {.initial = ""}};
};

}  // namespace game
