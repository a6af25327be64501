/*
 * Restaurants' dish tables enter themselves in a shared map as they are constructed, and the
 * component here finds a dish there, loads its sprites and draws them on top of each other.
 * SetFood fills the layers that Bounds, Placement, Draw and Inspect read, so these show nothing
 * until it has succeeded.
 */
#include "game/stations/looks/ConfigFoodBase.h"

#include "engine/assets/Resources.h"
#include "engine/render/Painter.h"
#include "game/core/setting/Navigation.h"

namespace game {

REGISTER_COMPONENT(ConfigFoodBase);

namespace {

// The map is built on first use, so that tables defined as globals in other source files can
// register in whatever order those files are initialised.
std::map<int, const DishBook*>& Books() {
  static std::map<int, const DishBook*> books;
  return books;
}

}  // namespace

DishBook::DishBook(int restaurant, Dishes dishes) : dishes{std::move(dishes)} {
  // Only the address is kept, so a table has to outlive all lookups. A second table for the same
  // restaurant replaces the first.
  Books()[restaurant] = this;
}

const DishBook* DishBook::Of(int restaurant) {
  const auto found = Books().find(restaurant);
  return found == Books().end() ? nullptr : found->second;
}

void ConfigFoodBase::SetFood(int dish) { SetFood(GameSetting::IDRestaurant, dish); }

void ConfigFoodBase::SetFood(int restaurant, int dish) {
  ResetFood();
  const DishBook* book = DishBook::Of(restaurant);
  if (!book || !book->dishes.contains(dish)) {
    return Log::Warning("Restaurant {} has no picture of dish {}", restaurant, dish);
  }
  _idFood = dish;
  for (const Look& layer : book->dishes.at(dish)) {
    // A layer whose sprite does not load is left out, and the others are still shown.
    if (SpritePtr sprite = Resources::LoadSprite(layer.Name())) layers.push_back(std::move(sprite));
  }
}

void ConfigFoodBase::ResetFood() {
  _idFood = 0;
  layers.clear();
}

Rect ConfigFoodBase::Bounds() const {
  if (layers.empty()) return {};
  Rect bounds = layers.front()->Bounds();
  for (const SpritePtr& layer : layers) {
    bounds = {glm::min(bounds.min, layer->Bounds().min), glm::max(bounds.max, layer->Bounds().max)};
  }
  return bounds;
}

Affine ConfigFoodBase::Placement() const {
  const Rect box = GetNode().LocalRect();
  if (box.IsEmpty()) return {};

  const Rect bounds = Bounds();
  // The smaller ratio lets both sides fit: a 100 by 60 box around a 50 by 40 dish gives 2 and 1.5,
  // so the scale is 1.5.
  const Vec2 room = box.Size() / bounds.Size();
  const float scale = std::min(room.x, room.y);
  constexpr Vec2 kMiddle{0.5f};
  return Affine::Of(box.At(kMiddle) - bounds.At(kMiddle) * scale, 0, Vec2{scale});
}

void ConfigFoodBase::Draw(Painter& painter) {
  if (layers.empty()) return;
  const Affine placement = Placement();
  for (const SpritePtr& layer : layers) painter.Draw(*layer, placement, color);
}

void ConfigFoodBase::Inspect(Inspection& inspection) const {
  for (const SpritePtr& layer : layers) {
    inspection.sprite += (inspection.sprite.empty() ? "" : " ") + layer->name;
  }
}

}  // namespace game
