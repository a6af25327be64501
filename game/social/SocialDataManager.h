#pragma once

#include <string>
#include <vector>

namespace game {

/// The player's own team and the caches of teams and members.
class SocialDataManager {
 public:
  /// Sends the player's profile to the server and keeps it once the server took it.
  static void ChangeProfile(int avatarId, const std::string& fullName,
                            const std::string& avatarUrl);
  /// Loads these teams into the cache.
  static void GetTeamDataList(const std::vector<int>& teamIds);
};

}  // namespace game
