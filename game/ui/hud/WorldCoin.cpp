#include "engine/ui/Image.h"
#include "game/core/Engine.h"
#include "game/ui/hud/ResoureMapHandle.h"

namespace game {

/// Makes its image's money, a coin or the double-coins boost, that of the current world. Code may
/// already have given it another picture, which it leaves.
class WorldCoin final : public Component {
  void OnEnabled() override { ResoureMapHandle::ShowWorldMoney(GetNode().Require<Image>()); }
};

REGISTER_COMPONENT(WorldCoin);

}  // namespace game
