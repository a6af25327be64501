// Stations and plates answer as the finger comes down: waiting for the release would feel slow.

#include "engine/input/PointerTarget.h"
#include "game/stations/ItemClickBase.h"
#include "game/stations/StorageBase.h"

namespace game {

/// Makes its rectangle tap the station on its node or above it.
class TriggerItemClick final : public PointerTarget {
  void OnPointerDown(const PointerEvent&) override {
    Ref<ItemClickBase> { GetNode().GetInParents<ItemClickBase>() } -> RestaurantAction();
  }
};
REGISTER_COMPONENT(TriggerItemClick);

/// The same for a plate.
class TriggerStorage final : public PointerTarget {
  void OnPointerDown(const PointerEvent&) override {
    Ref<StorageBase> { GetNode().GetInParents<StorageBase>() } -> OnClickServe();
  }
};
REGISTER_COMPONENT(TriggerStorage);

}  // namespace game
