#pragma once

#include <string_view>
#include <vector>

#include "game/core/setting/UpgradeItems.h"

namespace game {

/// A number that an item's upgrade level decides. Kitchen.h declares them all.
class KitchenValue {
 public:
  enum class Kind { CookTime, BurnTime, Price };

  KitchenValue(Kind kind, UpgradeItem item, std::string_view mirrorKey);
  KitchenValue(const KitchenValue&) = delete;

  /// The values of one restaurant.
  static std::vector<const KitchenValue*> Of(int restaurant);
  /// Null if the item has no value of that kind.
  static const KitchenValue* Find(UpgradeItem item, Kind kind);

  /// As last set. The first restaurant keeps nothing, and always answers from its upgrade table.
  float Value() const;
  /// Holds until the next `Reload`. In the first restaurant it reaches only the mirror.
  void Set(float value) const;
  /// Sets the value and its mirror.
  void Store(float value) const;
  /// Stores what the current restaurant's table gives for the item's level.
  void Reload() const { Store(LookUp()); }

  const Kind kind;
  const UpgradeItem item;

 private:
  float LookUp() const;
  void Mirror(float value) const;

  std::string_view mirrorKey;
};

/// One that reads and assigns like a variable of its own type.
template <class T, KitchenValue::Kind kKind>
class KitchenNumber final : public KitchenValue {
 public:
  KitchenNumber(UpgradeItem item, std::string_view mirrorKey)
      : KitchenValue{kKind, item, mirrorKey} {}

  T Get() const { return static_cast<T>(Value()); }
  operator T() const { return Get(); }  // NOLINT(google-explicit-constructor)
  void operator=(T value) const { Set(static_cast<float>(value)); }
};

using CookTime = KitchenNumber<float, KitchenValue::Kind::CookTime>;  ///< Seconds.
using BurnTime = KitchenNumber<float, KitchenValue::Kind::BurnTime>;  ///< Seconds.
using FoodPrice = KitchenNumber<int, KitchenValue::Kind::Price>;      ///< Coins.

}  // namespace game
