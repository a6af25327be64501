/*
 * Turns names, boost numbers and the level's difficulty into sprites. Coin pictures, and the boost
 * picture numbered 3, go through `WorldSpriteName`, which reads `kMoney` and the current world on
 * each call, so no choice is kept from an earlier world.
 */
#include "game/ui/hud/ResoureMapHandle.h"

#include <fmt/core.h>

#include "engine/assets/Resources.h"
#include "engine/ui/Image.h"
#include "game/core/setting/Navigation.h"
#include "game/core/setting/Stage.h"

namespace game::ResoureMapHandle {

using engine::Resources::LoadSprite;

namespace {

constexpr int kDoubleCoins = 3;

/// The pictures that show a world's money, and their second world's forms.
struct Money {
  std::string_view first, second;
};
constexpr Money kMoney[] = {{"ui/coin", "ui/coin2"}, {"ui/boost3", "ui/boost3-2"}};

}  // namespace

// Either form matches, so a picture can also be turned back: `ui/coin2` becomes `ui/coin` unless
// the world is 2.
std::string_view WorldSpriteName(std::string_view name) {
  for (const Money& money : kMoney) {
    if (name == money.first || name == money.second) {
      return GameSetting::IDWorldMap == 2 ? money.second : money.first;
    }
  }
  // This view is the caller's own text and lasts no longer than that.
  return name;
}

SpritePtr sprCoin() { return LoadSprite(WorldSpriteName("ui/coin")); }

void ChangeUICoin(Image& image) { image.SetSprite(sprCoin()); }

void ShowWorldMoney(Image& image) {
  if (!image.GetSprite()) return;
  const std::string_view name = WorldSpriteName(image.GetSprite()->name);
  // A changed name is a literal from `kMoney`, so it does not depend on the sprite being replaced.
  if (name != image.GetSprite()->name) image.SetSprite(name);
}

SpritePtr sprBoost(int number) {
  if (number == kDoubleCoins) return LoadSprite(WorldSpriteName("ui/boost3"));
  return LoadSprite(fmt::format("ui/boost{}", number));
}

SpritePtr sprItemShopGem(int number) { return LoadSprite(fmt::format("ui/gem-pack-{}", number)); }

void ChangeUIHardLevelPopup(Image& background, Image* closeButton, Image* header) {
  // Super-hard wins if both flags are set, giving `ui/panel-superhard`.
  const std::string skin = GameSetting::isSuperHard   ? "-superhard"
                           : GameSetting::isHardLevel ? "-hard"
                                                      : "";
  background.SetSprite("ui/panel" + skin);
  if (closeButton) closeButton->SetSprite("ui/close" + skin);
  if (header) header->SetSprite("ui/ribbon" + skin);
}

}  // namespace game::ResoureMapHandle
