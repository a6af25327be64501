#pragma once

#include "engine/base/PerRun.h"
#include "game/core/Engine.h"

namespace engine {
class Image;
}

namespace game {

/// The places on the level's bar that the shared effects fly to. The bar fills them in as it is
/// created, so that the effects need not know the level; outside a level they are empty.
struct LevelBarMarks {
  static LevelBarMarks& Get() { return PerRun<LevelBarMarks>(); }

  bool InLevel() const { return static_cast<bool>(coinLanding); }

  Ref<Node> coinLanding;  ///< Where flying coins end.
  Ref<Node> coinSparkle;  ///< Shown as a coin lands; it hides itself again.
  Ref<Image> goalIcon;    ///< Pulses as what the goal counts lands.
  Ref<Node> goalSparkle;  ///< Shown where coins land, as a dish lands; it hides itself again.
  Ref<Node> doubleCoins;  ///< The badges of the boosts that a price flies to.
  Ref<Node> noBurning;
};

}  // namespace game
