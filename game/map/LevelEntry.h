#pragma once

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

/// The chooser's button reads "Download" until the world is there, and then does no more than that.
enum class Via { Road, Chooser };
/// Fetches the world's archive first if need be.
void TravelTo(int world, Via via);

}  // namespace game::LevelEntry
