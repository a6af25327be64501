#pragma once

#include <vector>

#include "game/core/Engine.h"

namespace engine {
class Grid;
}

namespace game {

class ItemUpgradeBase;

/// The cards of the current restaurant, in the two tabs of the upgrade screen.
class ManageItemUpgrade final : public Component {
 public:
  using Items = std::vector<Ref<ItemUpgradeBase>>;

  static inline Ref<ManageItemUpgrade> Instance;

  /// Makes the cards. Neither tab shows until `ShowTab`.
  void Fill(int restaurant);
  void ShowTab(bool isCook);
  /// Absent for an id that has no card.
  Ref<ItemUpgradeBase> Find(int id) const;

  Items LstItemTabCook;
  Items LstItemTabCarrot;  ///< The food tab.

 private:
  void OnEnabled() override;
  void OnDisabled() override;
  void Spread(Grid& group, const Items& items);
  void PlaySoundOpenFood();

  Bound<Grid> GroupCook{this, "GroupCook"};
  Bound<Grid> GroupCarrot{this, "GroupCarrot"};
};

}  // namespace game
