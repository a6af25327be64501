#pragma once

#include <optional>
#include <vector>

#include "game/core/Engine.h"
#include "game/core/setting/UpgradeItems.h"

namespace engine {
class Image;
}  // namespace engine

namespace game {

class ManageSoundPan;

/// Which of a restaurant's kinds of cooking a clock times. `NUOC` are the drinks.
// clang-format off
enum class TypeClock {
  NUOC1, NUOC2, NUOC3, PAN1, PAN2, PAN3, PAN4, PAN5, PAN6, PAN7, PAN8, PAN9, PAN10
};
// clang-format on

/// The ring above anything that cooks. It runs while its node is active: first through the cook
/// time, then through the window in which the food must be taken before it burns.
class ClockBase : public Component {
 public:
  /// Empties the station, of cooked or of burnt food.
  virtual void GetFood();

  // Cups, or the portions of a batch.

  /// The index in `FriedFood` of the first that can be taken.
  std::optional<int> ReadyPortion() const;
  int ReadyPortions() const;
  virtual void TakePortion(int index);

  // Boosts.

  void OnUsingBoostCookfast();
  /// The second chance: the food is cooked, and its burn window starts over, with the warning
  /// stopped and the pictures put back. Drinks are left alone.
  void ResetUsingBoost();

  bool IsCooking() const { return isOpenClock && !isComplete; }
  /// How full the ring is, from 0 to 1: of the cook time, or once `isComplete` of the burn window.
  float Progress() const;
  /// A pause, an offer or the burn tutorial keeps the whole kitchen waiting.
  static bool IsKitchenHeld();

  void Describe(Attributes& attributes) override;

  TypeClock _typeClock = TypeClock::PAN1;
  bool isNull = false;      ///< True while the station is occupied, whatever the name suggests.
  bool isComplete = false;  ///< The food is cooked, and not burnt.
  bool Burn = false;
  /// The cups or portions.
  BoundList<Node> FriedFood{this, "FriedFood"};

 protected:
  /// Seconds, without the fast-cook boost.
  virtual float CookSeconds() const = 0;
  /// The clock has started, and `TimeCook` is set.
  virtual void SetData() = 0;
  /// The food is done. A clock whose food cannot burn switches itself off here.
  virtual void Cooking() = 0;
  virtual void CookingBurn();

  /// What the item's level gives.
  static float CookSecondsOf(UpgradeItem item);
  void StateSmoke(bool isActive);
  void StateBurn(bool isActive);

  void OnLoaded() override;
  void OnCreated() override;
  void OnEnabled() override;

  float TimeCook = 10;
  float TimeBurnt = 8;
  std::vector<bool> LstCoffee;  ///< For each of `FriedFood`, whether it is full.
  Bound<ManageSoundPan> sounds{this, "sounds"};

 private:
  void Update() override;
  void FinishCooking();
  void SetComplete();
  void OnCooked();
  void OnRevertClockImg();
  void ShowArt(int art, bool withFace);

  Bound<Image> ImgClockEmpty{this, "ImgClockEmpty"};
  Bound<Image> ImgClockFull{this, "ImgClockFull"};
  Bound<Image> ImgClock{this, "ImgClock"};
  MaybeBound<Node> cookSmoke{this, "cookSmoke"};
  MaybeBound<Node> burnSmoke{this, "burnSmoke"};
  bool plainBurnRing = false;  ///< The burn window has a ring of its own, and no face.

  float time = 0;
  bool isOpenClock = false;
  bool OpenEffectBurn = false;  ///< Each clock warns only once in a level.
};

}  // namespace game
