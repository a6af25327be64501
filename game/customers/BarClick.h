#pragma once

#include "game/core/Engine.h"

namespace game {

class CustomerObject;

inline constexpr int kSeatCount = 4;

/// How tutorials name a seat.
enum class TypeBar { NONE, BAR1, BAR2, BAR3, BAR4 };

/// A place at the counter. Its node is where the customer's feet go.
class BarClick final : public Component {
 public:
  void Describe(Attributes& attributes) override;

  Ref<CustomerObject> ObjCustomerCurrent;  ///< Absent while the seat is only reserved.
  bool IsLock = false;                     ///< Reserved or taken.
  TypeBar typeBar = TypeBar::NONE;
};

}  // namespace game
