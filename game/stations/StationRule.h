#pragma once

#include <optional>
#include <vector>

#include "game/ui/audio/AudioManage.h"

namespace game {

/// A station's place in its restaurant. Tutorials point at a station by this name.
// clang-format off
enum class TypeMovePos {
  PAN1, PAN2, PAN3, PAN4, PAN5, PAN6,
  POINT1, POINT2, POINT3, POINT4, POINT5, POINT6, POINT7, POINT8, POINT9, POINT10,
  POINT11, POINT12, POINT13, POINT14, POINT15, POINT16, POINT17, POINT18, POINT19, POINT20
};
// clang-format on

/// What a tap on a station does.
enum class StationKind {
  Scenery,  ///< Nothing but the pulse.
  Supply,   ///< Starts the first free one of its `cookers`.
  Pan,      ///< Plates its food when that is cooked; two taps throw it away when it is burnt.
  Topping,  ///< Changes the dish on a plate, and never runs out.
  Drinks,   ///< Serves a cup, which then refills by itself.
  Batch,    ///< Starts a run that never burns, and that fills either plates or a `Tray`.
  Tray,     ///< Hands out the portions of the batch machine in `cookers`.
};

/// Stands for an empty plate in a recipe. It is not 0, because a bare bun is a dish of that id.
inline constexpr int kEmptyPlate = -100;

/// The dish that a station finds on a plate, and the one that it leaves there.
struct PlateStep {
  int from;
  int to;
};

/// One row of a restaurant's station table. A station gives either to plates (`line` and `steps`)
/// or straight to a customer (`dish`).
struct StationRule {
  /// What a plate that holds `dish` becomes, if this station takes it at all.
  std::optional<int> After(int dish) const {
    for (const PlateStep& step : steps) {
      if (step.from == dish) return step.to;
    }
    return std::nullopt;
  }

  std::vector<TypeMovePos> places;
  StationKind kind = StationKind::Scenery;
  std::vector<TypeMovePos> cookers;
  int line = 0;  ///< Which plates: those with the same `StorageBase::line`.
  std::vector<PlateStep> steps;
  int dish = 0;
  std::optional<Sound> sound;  ///< Of every tap, whatever comes of it.
};

/// The row of a topping, of which every restaurant has several.
inline StationRule ToppingRule(TypeMovePos place, int line, std::vector<PlateStep> steps,
                               Sound sound) {
  return {.places{place},
          .kind = StationKind::Topping,
          .line = line,
          .steps = std::move(steps),
          .sound = sound};
}

}  // namespace game
