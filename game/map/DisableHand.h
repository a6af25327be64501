#pragma once

#include "engine/input/PointerTarget.h"
#include "game/core/Engine.h"

namespace game {

/// A press on it dismisses the pointing hand of the map's navigation bar.
class DisableHand final : public PointerTarget {
 public:
  void OnPointerDown(const PointerEvent&) override;
};

}  // namespace game
