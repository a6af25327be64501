#include "game/ui/hud/ResoureMapHandle.h"

#include <fmt/core.h>

#include "engine/assets/Resources.h"
#include "engine/ui/Image.h"
#include "game/core/setting/Navigation.h"
#include "game/core/setting/Stage.h"

namespace game::ResoureMapHandle {

using engine::Resources::LoadSprite;

SpritePtr sprCoin() { return LoadSprite(GameSetting::IDWorldMap == 2 ? "ui/coin2" : "ui/coin"); }

void ChangeUICoin(Image& image) { image.SetSprite(sprCoin()); }

SpritePtr sprBoost(int number) { return LoadSprite(fmt::format("ui/boost{}", number)); }

SpritePtr sprItemShopGem(int number) { return LoadSprite(fmt::format("ui/gem-pack-{}", number)); }

void ChangeUIHardLevelPopup(Image& background, Image* closeButton, Image* header) {
  const std::string skin = GameSetting::isSuperHard   ? "-superhard"
                           : GameSetting::isHardLevel ? "-hard"
                                                      : "";
  background.SetSprite("ui/panel" + skin);
  if (closeButton) closeButton->SetSprite("ui/close" + skin);
  if (header) header->SetSprite("ui/ribbon" + skin);
}

}  // namespace game::ResoureMapHandle
