#pragma once

#include <optional>
#include <string>
#include <vector>

#include "game/stations/clocks/ClockBase.h"

namespace engine {
class Skeleton;
}  // namespace engine

namespace game {

/// The clock of a drink machine, which refills its cups by itself, one after another. The cups are
/// the skeletons on `FriedFood`, and those that are active are in use. A machine that fills several
/// at once has a clock for each.
class ClockJuice final : public ClockBase {
 public:
  /// Starts on the first empty cup, unless one is being filled.
  void PlayAnimRot();
  void TakePortion(int index) override;

  void Describe(Attributes& attributes) override;

 private:
  float CookSeconds() const override;
  void SetData() override;
  void Cooking() override;

  Skeleton& Cup(int index) const;
  /// On real time, so that a freeze never leaves it in mid-air.
  void MoveSpout(Vec2 to, float angle, Action arrived);
  void EnableAnimRot();
  void DisableAnimRot();

  /// A jug that rests at the origin of its parent and flies to `spoutOffset` from each cup. It has
  /// the animations "lv#-idle" and "lv#-active".
  MaybeBound<Skeleton> spout{this, "spout"};
  Vec2 spoutOffset{0};
  // Items of the restaurant's upgrade table.
  int machine = 1;
  int drink = 0;
  // The cups' animations, by the drink's level.
  std::string empty = "lv#-empty";
  std::string filling = "lv#-active";
  std::string full = "lv#-idle";

  std::optional<int> idCup;  ///< The one being filled.
};

}  // namespace game
