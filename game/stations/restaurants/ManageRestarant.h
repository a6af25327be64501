#pragma once

#include <span>
#include <string_view>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "game/core/Engine.h"
#include "game/stations/StationRule.h"

namespace engine {
class Skeleton;
}  // namespace engine

namespace game {

class ItemClickBase;
class ItemSpine;
class StorageBase;

/// A food that a restaurant adds to its menu at some level.
struct FoodUnlock {
  int unlock;            ///< Which of `GameSetting::UnlockFood` holds that level.
  std::string_view key;  ///< The preference that is present once it has been revealed.
  /// Nodes of the template, by name, that are hidden until then. These pop up in a sparkle...
  std::vector<std::string_view> revealed;
  /// ...and these are simply there.
  std::vector<std::string_view> shown;
};

/// How a served dish flies to its bubble: the dishes from `first` to `last`, at `scale` of their
/// own size, shrinking on the way to `landing` times that. A dish that no flight names stays put.
struct DishFlight {
  int first;
  int last;
  float scale;
  float landing = 1;
};

/// The root of a restaurant's template. It dresses the place, reveals new foods, starts play and
/// flies served dishes. Each restaurant derives one class from it, which is the table of its foods.
class ManageRestarant : public Component {
 public:
  /// The restaurant on show.
  static inline Ref<ManageRestarant> Instance;

  /// After the goal banner: starts the drinks, reveals the foods that are due and starts play.
  void OpenFood();
  /// Flies a picture of the dish between two points of the world.
  void OnCreateFoodEffect(int dish, Vec2 startPos, Vec2 endPos);
  /// For the end of a level: switches off every clock and the stations' sounds.
  void StopCooking();
  /// The sound and the bin's lid. It also breaks a stage's no-trash condition.
  void ThrowAway();

  /// Absent unless that station is in use.
  Ref<ItemClickBase> StationAt(TypeMovePos place) const;
  /// Those in use, in the order in which they are filled.
  std::vector<Ref<StorageBase>> Plates(int line) const;

  void Describe(Attributes& attributes) override;

  /// Every station and plate, in use or not. Tutorials count on their order.
  BoundList<ItemClickBase> LstItemClick{this, "LstItemClick"};
  BoundList<StorageBase> lstStorage{this, "lstStorage"};
  /// Where tutorials point for the drink.
  MaybeBound<Node> firstCup{this, "firstCup"};

 protected:
  virtual std::span<const FoodUnlock> Foods() const = 0;
  virtual std::span<const DishFlight> Flights() const = 0;

  void OnEnabled() override;
  void OnDisabled() override;

 private:
  void Update() override;
  Node& Named(std::string_view name) const;
  void Show(const FoodUnlock& food, bool isShown);
  void Sample();
  Routine Reveal(Ref<Node> food);
  void SetTutorial();

  Bound<Node> kitchen{this, "kitchen"};
  MaybeBound<ItemSpine> bin{this, "bin"};
  Handler onSample{this, "Sample", &ManageRestarant::Sample};
  int restaurant = 1;
  AudioClipPtr music;
  float revealDelay = 0.2f;  ///< From the first sparkle to the food.
  bool silentReveals = false;
  std::vector<Ref<Skeleton>> cookingAnim;
};

}  // namespace game
