#include "engine/ui/Image.h"
#include "game/core/Engine.h"
#include "game/ui/hud/ResoureMapHandle.h"

namespace game {

/// Dresses the kit's `Popup` that it is on for the selected stage's difficulty.
class HardLevelSkin final : public Component {
  void OnEnabled() override {
    ResoureMapHandle::ChangeUIHardLevelPopup(*Picture("panel"), Picture("btnClose/face"),
                                             Picture("ribbon"));
  }

  Image* Picture(std::string_view path) const {
    const Node* found = GetNode().Find(path);
    return found ? found->Get<Image>() : nullptr;
  }
};

REGISTER_COMPONENT(HardLevelSkin);

}  // namespace game
