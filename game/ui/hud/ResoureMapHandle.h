#pragma once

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

/// Boosts count from 1.
SpritePtr sprBoost(int number);

/// The shop's gem-pack pictures, 1 to 6, each richer than the last.
SpritePtr sprItemShopGem(int number);

/// Dresses a level's popup as normal, hard or super-hard, as the current level is.
void ChangeUIHardLevelPopup(Image& background, Image* closeButton, Image* header);

}  // namespace game::ResoureMapHandle
