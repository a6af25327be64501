#pragma once

#include "game/data/save/DataUpgrade.h"
#include "game/data/save/Stored.h"

namespace game {

/// The player's progress in one restaurant.
class DataRestaurant final : public DataManagerBase {
 public:
  explicit DataRestaurant(int id);

  /// Leaves the upgrade records: they were paid for.
  void DeleteAll() override;
  void LoadAllDatas() override;

  const int Id;
  DataUpgrade dataUpgrade;

  /// "ok" once the restaurant is unlocked.
  StoredText UnlockRes{this, "unlockstate", {.initial = ""}};
  /// "ok" once one of its levels has been begun.
  StoredText PlayLevelBeginRes{this, "level_begin", {.initial = ""}};
};

}  // namespace game
