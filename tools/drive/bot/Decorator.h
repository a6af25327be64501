#pragma once

#include <functional>

#include "tools/drive/Driver.h"

// Spends a player's cards in the resorts, by taps, as soon as they pay for something.

namespace tools {

/// The cards that the cheapest open mission of an area asks, or 0 once the area is complete.
int NextBuildCost(int area);
bool IsResortComplete(int area);
int BuiltCount(int area);
/// Area 1 once its lessons are learnt (they build its first object), area 2 once the second world
/// has been reached.
bool IsResortOpen(int area);
/// Whether the cards in hand pay for the area's next object.
bool CanBuild(int area);
/// Whether the player, who knows the resort, lacks cards for the area's next object.
bool WantsCards(int area);
/// Whether the map's resort button is in front, with no popup waiting to open.
bool IsResortButtonFree(const Driver& driver);

class Decorator {
 public:
  explicit Decorator(Driver& driver) : driver{driver} {}

  /// From the map: opens the area (downloading it if it must), builds whatever the cards pay for,
  /// claims each full big mission and the area's congratulations, and goes back to the map. Gives
  /// the number of objects built.
  int Visit(int area);

  /// In the open resort: builds the missions that the cards pay for, and claims the big missions.
  int BuildWhatTheCardsAllow();

  /// From the map, into the area, downloading it if it must.
  void Open(int area);
  /// Back from the open resort to the map.
  void Leave();

  /// In the open resort: a long press on the built object, the look, and the confirmation, which
  /// may cost a video or gems. Gives what the price label said: "Free" for a video, or the gems.
  std::string ChangeLook(int object, int look);

  /// How often an area was fetched from the chooser.
  int downloads = 0;
  /// How often the area's congratulations were closed.
  int congratulations = 0;

  /// The look that a new object gets, from 1 to 3. The first by default.
  std::function<int(int object)> lookOf = [](int) { return 1; };

 private:
  Vec2 BringIntoView(int object);
  bool ClaimBigMission();
  void TakeGifts();
  void TapNode(const Node& node);

  Driver& driver;
};

}  // namespace tools
