/*
 * Defines four members of AboutTeam and SocialDataManager with empty bodies, so that calls to them
 * link, ignore their arguments and change no state.
 */
#include "game/social/AboutTeam.h"
#include "game/social/SocialDataManager.h"

namespace game {

void AboutTeam::ShowAboutMyTeam(const TeamData&, const std::vector<MemberData>&) {}
void AboutTeam::ShowAboutTeam(const std::vector<MemberData>&, const TeamData&) {}

void SocialDataManager::ChangeProfile(int, const std::string&, const std::string&) {}
void SocialDataManager::GetTeamDataList(const std::vector<int>&) {}

}  // namespace game
