#pragma once

#include "game/ui/popup/PopupBase.h"

namespace game {

/// Tells of a restaurant that is still locked.
class UIRestaurantInfo final : public PopupBase {
 public:
  void OnSetData(int idRestaurant);
};

}  // namespace game
