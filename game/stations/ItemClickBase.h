#pragma once

#include <span>

#include "game/core/Engine.h"
#include "game/stations/DoubleTap.h"
#include "game/stations/StationRule.h"

namespace game {

class ClockBase;
class ItemSpine;

/// A station: anything tappable behind the counter that is not a plate. Each restaurant derives
/// one class from it, which is the table of what its stations do.
///
/// A station is in use while its node is active, and its node's rectangle is its tap area.
class ItemClickBase : public Component {
 public:
  /// The tap.
  virtual void RestaurantAction();

  // What a player can tell by looking.

  const StationRule& Rule() const;
  /// A pan or a batch machine that can be started.
  bool IsFree() const;
  bool IsCooking() const;
  bool IsBurnt() const;
  /// How many things a tap can take now: a cooked pan's food, full cups, a tray's portions.
  int ReadyCount() const;

  void Describe(Attributes& attributes) override { attributes.Add("TypePos", TypePos); }

  TypeMovePos TypePos = TypeMovePos::POINT20;
  /// Of a pan, a batch machine or a drink machine with a single timer.
  MaybeBound<ClockBase> _clock{this, "_clock"};

 protected:
  virtual std::span<const StationRule> Rules() const { return {}; }

 private:
  void StartFirstFree();
  void TakeFromPan();
  void CheckRemoveFood();
  void TakePortion();
  /// False if no plate in use takes what this station gives.
  bool PutOnPlate();
  /// The clocks whose food a tap here takes.
  std::vector<Ref<ClockBase>> Stock() const;

  /// Of a drink machine whose cups each have their own.
  BoundList<ClockBase> Lstclock{this, "Lstclock"};
  BoundList<ItemSpine> itemSpines{this, "itemSpines"};
  DoubleTap trashTap;
};

}  // namespace game
