#pragma once

#include <vector>

#include "game/core/Engine.h"
#include "game/social/SocialRecords.h"

namespace game {

/// The details of a team and its members, for the player's own team or another.
class AboutTeam final : public Component {
 public:
  void ShowAboutMyTeam(const TeamData& team, const std::vector<MemberData>& members);
  void ShowAboutTeam(const std::vector<MemberData>& members, const TeamData& team);
};

}  // namespace game
