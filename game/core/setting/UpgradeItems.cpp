/*
 * Reads an item's level from the save and keeps the requests for its upgrade effect in memory.
 */
#include "game/core/setting/UpgradeItems.h"

#include <set>
#include <utility>

#include "game/core/RunValue.h"
#include "game/data/save/DataManager.h"

namespace game {
namespace {

// Pairs of restaurant and item id; as a set, it merges repeated requests into one.
auto& effectsDue = RunValue<std::set<std::pair<int, int>>>();

}  // namespace

int UpgradeItem::Level() const {
  return DataManager::GetInstance().GetItemUpgradeData(restaurant, id);
}

void UpgradeItem::RequestUpgradeEffect() const { effectsDue.emplace(restaurant, id); }

bool UpgradeItem::TakeUpgradeEffect() const { return effectsDue.erase({restaurant, id}) > 0; }

}  // namespace game
