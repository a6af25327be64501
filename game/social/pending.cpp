#include "game/social/SocialDataManager.h"

namespace game {

void SocialDataManager::ChangeProfile(int, const std::string&, const std::string&) {}
void SocialDataManager::GetTeamDataList(const std::vector<int>&) {}

}  // namespace game
