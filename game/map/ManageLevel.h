#pragma once

#include <string>
#include <vector>

#include "game/core/CoreSignals.h"
#include "game/core/Engine.h"
#include "game/core/RunValue.h"

namespace engine {
class Button;
class ScrollView;
}  // namespace engine

namespace game {

class DragSelectLevel;
class Infokey;
class MapSite;
class ObjectMap;
class Scenery;

/// The level map of one world: it lays the levels along the town's road, welcomes the player back
/// from a level, and leads on to the next one.
class ManageLevel final : public Component, public LevelMap {
 public:
  static inline Ref<ManageLevel> Instance;

  /// A group has just got all its stars, so the next group's first level is the one to open.
  static inline bool& isAutoFullStar = RunValue(false);
  /// Lets a level open by itself although the last one played lies far behind the gate.
  static inline bool& isBreakLevelDifferentGroup = RunValue(false);
  /// What the player did with level screens: "ClickButton", then perhaps "clickButtonClose".
  static inline auto& UserinteractSelectLevel = RunValue<std::vector<std::string>>();

  /// Glides to a level.
  void Scrollmapv(int idLevel);
  /// Jumps to the node of that index, which is the level less one.
  void Scrollmap1(int index);
  void ScrollTo(const Node& node, float seconds);

  /// Redraws everything from the save and goes to the current level.
  void ReUpdateUI();
  /// Redraws everything from the save.
  void ResetKey();

  /// Once the map is at rest, opens what comes next: a gate, the world's gift or a level's screen.
  void CheckSomeStepOrAutoSelectLevel() override;
  void CheckToShowAuto() { CheckSomeStepOrAutoSelectLevel(); }
  /// Goes to a level and taps it, a moment from now.
  void ReShowLevel(int level) override;

  /// Spends nothing: the keys only have to be there. Plays the opening and shows its gift.
  void OpenGate();
  /// An arrival or an opening is playing, or one of its popups is up. Nothing else should open.
  bool IsBusy() const override { return ceremony.IsRunning(); }

  void Describe(Attributes& attributes) override;

  /// The buttons of the hub that stand over the map, in world units, with its bars slid in.
  std::vector<Rect> HubButtons() const;
  /// What a site's name plate keeps clear of at rest, in world units: the hub's buttons, every
  /// level and gate, the road's end, the sites' locks, gifts and download buttons, and the other
  /// sites' plates where they rest.
  std::vector<Rect> NamesGiveWayTo(const MapSite& site) const;

  /// The node of level n is at n - 1. Those out of view are inactive, but in place.
  std::vector<Ref<DragSelectLevel>> Drag_Level;
  /// The node of a level, or null for a number that this map does not hold: numbers come from the
  /// save, which may be damaged.
  Ref<DragSelectLevel> LevelNode(int level) const;
  bool isAutoShowLevel = true;

 private:
  void OnCreated() override;
  void OnEnabled() override;
  void OnStarted() override;
  void OnDisabled() override;

  void LayOut();
  /// Where the map rests to show `node`, which the scroll alone would bring to `centred`.
  float RestFor(const Node& node, const engine::Button* roadEnd, float centred) const;
  /// The current level, or the ship once the first world is done.
  const Node& WayOn() const;
  Routine Arrive();
  Routine CelebrateGate();
  Routine LeadOn();

  Bound<ScrollView> scroll{this, "scroll"};
  Bound<Scenery> scenery{this, "scenery"};
  Bound<ObjectMap> objectMap{this, "objectMap"};
  Bound<Node> overlay{this, "overlay"};  ///< Swallows taps while something plays.
  Bound<Node> btnWorlds{this, "btnWorlds"};
  int world = 1;
  bool cameFromWin = false;
  bool hasTaughtReplay = false;  ///< That lesson ends with a tap on the level that lacks its key.
  std::vector<Ref<Infokey>> gates;
  RoutineHandle ceremony;
  RoutineHandle leading;
};

}  // namespace game
