#pragma once

#include <optional>

#include "game/data/RewardType.h"

/// The rules of getting on in the current world. Each change is made whole within one call, so a
/// player who quits during its show has lost nothing and cannot be paid again.
namespace game::Gates {

/// What lay behind a gate.
struct Opened {
  int level = 0;
  int restaurant = 0;  ///< 0 for a landmark.
  RewardList rewards;
  bool isMystery = false;  ///< The rewards were drawn, and come in a box.
};

/// The level behind the next closed gate. None once the world's last gate is open.
std::optional<int> Next();
constexpr int KeysFor(int gate) { return gate - 1; }
int Keys();

bool IsPlayable(int level);
/// The stages won on a level of this world, which its stars show.
int StarsOf(int level);
/// The player has come up to the next gate, with or without its keys.
bool IsReached();
bool CanOpen();
/// The first level that still holds its key, among those that can be played.
std::optional<int> LevelLackingKey();
/// The first level from `from` on that lacks a star, among those that can be played.
std::optional<int> LevelLackingStars(int from);
/// Where the player should go next.
int CurrentLevel();
std::optional<Opened> Open();

/// Unlocks the first level and restaurant of a world. Gives something only if that pays a gift.
std::optional<Opened> EnterWorld();
bool IsWorldComplete(int world);
/// Every key is won, and the gift for it not yet taken.
bool CanCompleteWorld();
RewardList CompleteWorld();

bool IsRestaurantOpen(int idRes);
int WorldOf(int idRes);
int FirstLevelOf(int idRes);
/// Empty if the restaurant opens with a mystery gift.
RewardList OpeningRewards(int idRes);

}  // namespace game::Gates
