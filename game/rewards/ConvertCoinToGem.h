#pragma once

#include "game/ui/popup/PopupBase.h"

namespace game {

/// Offers missing coins for gems.
class ConvertCoinToGem final : public PopupBase {
 public:
  void OnConvert(int totalCoin, int id);
};

}  // namespace game
