#pragma once

namespace game::AchievementProgress {

/// Rebuilds the list of achievements and sets `ShowAchieNotice` if one has a level that the player
/// has not been told of. True if any can be claimed.
bool Check();

}  // namespace game::AchievementProgress
