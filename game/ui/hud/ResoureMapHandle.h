#pragma once

#include <string_view>

#include "engine/assets/Sprite.h"

namespace engine {
class Image;
}

/// The pictures that many screens share, found by their numbers.
namespace game::ResoureMapHandle {

using engine::Image;
using engine::SpritePtr;

/// Each world has its own coin. This is the current world's.
SpritePtr sprCoin();
void ChangeUICoin(Image& image);
/// A picture of money, the coin or the double-coins boost, as the current world's money; any
/// other name as it is.
std::string_view WorldSpriteName(std::string_view name);
/// Gives an image that shows money the current world's.
void ShowWorldMoney(Image& image);

/// Boosts count from 1.
SpritePtr sprBoost(int number);

/// The shop's gem-pack pictures, 1 to 6, each richer than the last.
SpritePtr sprItemShopGem(int number);

/// Dresses a level's popup as normal, hard or super-hard, as the current level is.
void ChangeUIHardLevelPopup(Image& background, Image* closeButton, Image* header);

}  // namespace game::ResoureMapHandle
