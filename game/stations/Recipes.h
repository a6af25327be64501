#pragma once

#include <optional>
#include <vector>

#include "game/stations/ItemClickBase.h"

namespace game {

/// One tap's worth of a recipe.
struct RecipeStep {
  /// The stations that can do it: all the pans of a kind, or one topping. Never empty.
  std::vector<Ref<ItemClickBase>> stations;
  /// What the plate holds afterwards. Unless `Rule().dish` is set: then no plate is involved, and
  /// the tap serves.
  int result = 0;

  const StationRule& Rule() const { return stations.front()->Rule(); }
};

/// How the dishes of the restaurant on show are made, worked out from its stations in use.
namespace Recipes {

/// The steps from a plate that holds `from` to `dish`; none if they are the same. Nothing if it
/// cannot be done. A step at a pan, tray or batch machine needs that station to have cooked first.
std::optional<std::vector<RecipeStep>> Of(int dish, int from = kEmptyPlate);

/// What to tap to make a pan, a tray or a batch machine cook. Absent for other stations.
Ref<ItemClickBase> StarterOf(const ItemClickBase& station);

}  // namespace Recipes
}  // namespace game
