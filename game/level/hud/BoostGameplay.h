#pragma once

#include <vector>

#include "game/core/BoostType.h"
#include "game/core/Engine.h"

namespace engine {
class Button;
class Image;
}  // namespace engine

namespace game {

class CustomerObject;
class HeartTimeLest;
class ModelBooster;

/// The bar of the three boosts that act on waiting customers. A use that finds nobody to act on
/// spends nothing.
class BoostGameplay final : public Component {
 public:
  /// Absent outside the level scene.
  static inline Ref<BoostGameplay> Instance;

  void UsingBoost4();   ///< Serves everyone.
  void UsingBoost5();   ///< Refills everyone's patience.
  void UsingBoost10();  ///< Refills the least patient customer's.

  /// Shows the counts that the player owns now.
  void ResetNumBoost();
  /// Boosts go by their numbers here. Those that the bar lacks are ignored.
  void ShowUnlockBoost(int number);
  /// Marks the boosts that have just come within reach.
  void CheckUnlockBoost();
  /// Opens the popup that explains and sells any boost.
  void InitPopupInfoBoost(int number);

  /// In the order 4, 5, 10.
  BoundList<Button> LstItemBoost{this, "LstItemBoost"};

 private:
  void OnEnabled() override;

  ModelBooster& Slot(int number) const;
  /// Whether a tap may use the boost. If not, says why or offers to sell it.
  bool CanUse(int number);
  void Spend(int number);
  void ShowInfoBoost(int number);
  void ChangeUIHardLevel();

  Routine GetCusService();
  Routine Service(Ref<CustomerObject> customer);
  TweenHandle ThrowAt(const HeartTimeLest& gauge, int number);
  void SetRefillsTappable(bool tappable);

  BoundList<Node> unlockMarkers{this, "objUnlockBoost"};
  Bound<Image> imgBG{this, "barBack"};
  Bound<Node> EffectLineBoost{this, "EffectLineBoost"};
  Bound<Image> ImgPrefab{this, "ImgPrefab"};
  Handler onServeAll{this, "UsingBoost4", &BoostGameplay::UsingBoost4};
  Handler onRefillAll{this, "UsingBoost5", &BoostGameplay::UsingBoost5};
  Handler onRefillOne{this, "UsingBoost10", &BoostGameplay::UsingBoost10};
  Ref<Node> uiBoostInfo;
};

}  // namespace game
