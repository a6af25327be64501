#pragma once

#include <string>
#include <string_view>

namespace game::GameSetting {

/// Whether the player has finished the tutorial.
bool HasTutorial(std::string_view key);
void SetTutorial(std::string_view key, int state = 1);
/// The key of a level's own tutorial: "Tutorial11" for the very first.
std::string LevelTutorialKey(int world, int level);

void LoadJsonTutorials();
/// Asks, through `CoreSignals`, for the tutorials that are due as the current level starts.
void LoadTutorials();

}  // namespace game::GameSetting
