#pragma once

#include "game/ui/popup/PopupBase.h"

namespace game {

/// Suggests a pack of gems.
class ShopAI final : public PopupBase {
 public:
  void CheckShowPack(int missingGems);
};

}  // namespace game
