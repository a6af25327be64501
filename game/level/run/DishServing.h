#pragma once

#include <optional>

#include "game/core/Engine.h"

namespace game {

class CustomerObject;
class GameManage;

/// Takes a dish to a customer, books it, and a frame later has it paid for.
class DishServing final : public Component {
 public:
  /// To the least patient customer who wants it. A dish that comes `from` the counter flies from
  /// there and counts for the combo. False if nobody wants it.
  bool Serve(int dish, std::optional<Vec2> from);
  void ServeWholeOrder(CustomerObject& customer);

 private:
  CustomerObject* LeastPatientWanting(int dish) const;
  void Hand(CustomerObject& customer, int dish, std::optional<Vec2> from);
  Routine DelayFoodEffect(Ref<CustomerObject> customer, int dish);

  Bound<GameManage> level{this, "GameManage"};
};

}  // namespace game
