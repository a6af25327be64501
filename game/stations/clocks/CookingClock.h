#pragma once

#include <optional>
#include <span>

#include "game/stations/clocks/ClockBase.h"
#include "game/stations/looks/Look.h"

namespace engine {
class Skeleton;
}  // namespace engine

namespace game {

/// An animation of a pan or a machine. One without a name changes nothing.
struct CookPose {
  enum class Play { Loop, Once, OverCookTime };

  Look animation;
  Play play = Play::Loop;
};

/// One row of a restaurant's clock table.
struct ClockRule {
  TypeClock kind;
  /// Its level picks the cook time and the burn time. Food without a burn time is a batch.
  UpgradeItem item;
  CookPose raw;
  CookPose cooked;
  CookPose burnt;
  CookPose empty;
};

/// The clock of a pan or a batch machine. Each restaurant derives one class from it, which is the
/// table of how its food looks while it cooks.
///
/// A finished batch puts a dish on every plate that its station's rule takes, and shows each of
/// `FriedFood` whose parent is active. What finds no room is lost.
class CookingClock : public ClockBase {
 public:
  void GetFood() override;
  void TakePortion(int index) override;

 protected:
  virtual std::span<const ClockRule> Rules() const = 0;

  float CookSeconds() const override;
  void SetData() override;
  void Cooking() override;
  void CookingBurn() override;

  void Show(const CookPose& pose);

  Bound<Skeleton> ObjProduct{this, "ObjProduct"};

 private:
  const ClockRule& Rule() const;
  void FinishBatch();
};

}  // namespace game
