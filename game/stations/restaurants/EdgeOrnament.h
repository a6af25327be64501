#pragma once

#include "game/core/Engine.h"

namespace game {

/// A thing at the end of a counter, for the strips that only windows wider than 16:9 have. It is
/// drawn whole or not at all, since a sliver of one at the window's edge reads as a mistake, and
/// windows come in every shape between 16:9 and 19.5:9:
///   <Image sprite="res7/place/hat" at="-715 -200" component="EdgeOrnament"/>
class EdgeOrnament final : public Component {
 private:
  void LateUpdate() override;
};

}  // namespace game
