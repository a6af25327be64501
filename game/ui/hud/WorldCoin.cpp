#include "engine/ui/Image.h"
#include "game/core/Engine.h"
#include "game/ui/hud/ResoureMapHandle.h"

namespace game {

/// Makes its image the coin of the current world.
class WorldCoin final : public Component {
  void OnEnabled() override {
    Image& image = GetNode().Require<Image>();
    // Code may already have given it another currency.
    if (image.GetSprite() && image.GetSprite()->name.starts_with("ui/coin")) {
      ResoureMapHandle::ChangeUICoin(image);
    }
  }
};

REGISTER_COMPONENT(WorldCoin);

}  // namespace game
