#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "game/core/setting/UpgradeItems.h"

namespace game {

/// The name of a sprite or an animation that changes with upgrades. Each # stands for the level of
/// the next item: `{"cake3_#_#", {Donut_Up, Socola_Up}}`.
struct Look {
  std::string Name() const;
  explicit operator bool() const { return !pattern.empty(); }

  std::string_view pattern;
  std::vector<UpgradeItem> items;
};

/// For templates, which give an item by its number in the current restaurant's upgrade table.
UpgradeItem CurrentItem(int id);

/// `Look::Name` for a template.
std::string LookName(std::string_view pattern, const std::vector<int>& items);

/// The item's level, kept within those that have a look.
int LookLevel(UpgradeItem item);

}  // namespace game
