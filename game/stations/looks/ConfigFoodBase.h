#pragma once

#include <map>
#include <vector>

#include "engine/assets/Sprite.h"
#include "engine/ui/Graphic.h"
#include "game/core/Engine.h"
#include "game/stations/looks/Look.h"

namespace game {

/// One restaurant's dishes by id, each as its layers from back to front. Defining one, as a
/// constant of the restaurant's source file, makes it known.
struct DishBook {
  using Dishes = std::map<int, std::vector<Look>>;

  DishBook(int restaurant, Dishes dishes);
  DishBook(const DishBook&) = delete;
  /// Null for a restaurant without one.
  static const DishBook* Of(int restaurant);

  const Dishes dishes;
};

/// The picture of a dish at the player's upgrade levels, on a plate, in a bubble or in flight. The
/// layers share their origin, which is where the dish stands.
///
/// On a node without a size the dish stands on the node's position, at its own size. On one with a
/// size it is centred and made as large as fits.
class ConfigFoodBase final : public Graphic {
 public:
  /// A dish of the current restaurant. An unknown one is logged, and shows nothing.
  void SetFood(int dish);
  /// The restaurant's bundle must be open.
  void SetFood(int restaurant, int dish);
  void ResetFood();

  /// The dish on show, or 0.
  int Dish() const { return _idFood; }
  /// Around all of its layers at their own size, about where the dish stands. Empty without one.
  Rect Bounds() const;

  void Draw(Painter& painter) override;
  void Inspect(Inspection& inspection) const override;

 private:
  Affine Placement() const;

  int _idFood = 0;
  std::vector<SpritePtr> layers;
};

}  // namespace game
