#pragma once

#include "engine/base/PerRun.h"
#include "game/core/Engine.h"

namespace game {

class StorageBase;

/// The level's side of the kitchen: it takes the dishes to the guests, and starts its clock once
/// the kitchen is open. The level implements it and sets itself with `{this, Lifetime()}` while it
/// runs, so that the stations need not know it.
class FrontOfHouse {
 public:
  static Ref<FrontOfHouse>& Current() { return PerRun<Ref<FrontOfHouse>>(); }

  /// Hands the dish to a guest who wants it, flying from `from`, and then empties `plate` if it
  /// came from one. False if nobody wants it.
  virtual bool ServeDish(int dish, Vec2 from, StorageBase* plate) = 0;
  /// The foods are revealed and the tutorials set: the guests may come.
  virtual void KitchenOpened() = 0;

 protected:
  ~FrontOfHouse() = default;
};

}  // namespace game
