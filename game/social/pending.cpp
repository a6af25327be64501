#include "game/social/SocialDataManager.h"
#include "game/social/SocialFriends.h"

namespace game {

void SocialDataManager::ChangeProfile(int, const std::string&, const std::string&) {}
void SocialDataManager::GetTeamDataList(const std::vector<int>&) {}
void SocialFriends::RefreshData() {}

}  // namespace game
