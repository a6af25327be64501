#pragma once

#include <string_view>

/// The ways from the map to somewhere else, which its buttons and popups share.
namespace game::LevelEntry {

bool IsScreenOpen();
bool HasHeart();
/// False, with the offer of hearts on screen, if the player has none to play with.
bool RequireHeart();
/// Goes to a level of this map and taps it.
void GoToLevel(int level);
/// Offers to open the next gate, or tells which keys it still needs.
void KnockAtGate();
/// Fetches the world's archive first if need be; `location` labels that for analytics.
void TravelTo(int world, std::string_view location);

}  // namespace game::LevelEntry
