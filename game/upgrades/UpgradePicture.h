#pragma once

#include "engine/ui/Image.h"
#include "game/upgrades/UpgradeCatalogue.h"

namespace game {

/// Shows the item at that level, or a cloche while its restaurant's pictures are not there.
inline void ShowUpgradePicture(engine::Image& image, const CatalogueItem& entry, int level) {
  const std::string path = entry.Picture(level);
  image.SetSprite(path.empty() ? "ui/dish" : path);
}

}  // namespace game
