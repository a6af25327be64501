#include "engine/skeleton/Skeleton.h"
#include "game/stations/restaurants/ManageRestarant.h"
#include "game/stations/restaurants/Pacing.h"

namespace game {
namespace {

const FoodUnlock kFoods[] = {
    {.unlock = 1, .key = "UnlockRes6_Food1", .revealed{"bread"}, .shown{"breadLine"}},
    {.unlock = 3, .key = "UnlockRes6_Food3", .revealed{"eggs"}, .shown{"eggLine"}},
    {.unlock = 4, .key = "UnlockRes6_Food4", .revealed{"cheese"}},
    {.unlock = 5, .key = "UnlockRes6_Food5", .revealed{"olives"}},
    {.unlock = 8, .key = "UnlockRes6_Food8", .revealed{"creamOven"}, .shown{"creamCups"}},
    {.unlock = 6, .key = "UnlockRes6_Food6", .revealed{"slices", "ham"}},
    {.unlock = 7, .key = "UnlockRes6_Food7", .revealed{"tomatoes"}},
    {.unlock = 9, .key = "UnlockRes6_Food9", .revealed{"berries"}},
    {.unlock = 10, .key = "UnlockRes6_Food10", .revealed{"wafers"}},
};

// Once every seat is taken, guests' heads and bubbles cover the promenade from end to end but for
// the arch past the last seat, where the balustrade opens. He strolls the promenade and stops in
// that arch to look out over the bay, so he is seen at every window shape.
constexpr float kLegSeconds = 18;
constexpr float kLookSeconds = 7;

}  // namespace

/// Ole' Spain, where a boy walks to and fro beyond the arches.
class Res6Handle final : public ManageRestarant {
 public:
  void Describe(Attributes& attributes) override {
    ManageRestarant::Describe(attributes);
    attributes.Add("startBoyPos", startBoyPos).Add("endBoyPos", endBoyPos);
  }

 private:
  std::span<const FoodUnlock> Foods() const override { return kFoods; }
  void OnStarted() override { StartRoutine(Stroll()); }

  Routine Stroll() {
    Node& boy = rectBoy->GetNode();
    boy.position = startBoyPos;
    for (;;) {
      FaceTowards(boy, endBoyPos);
      co_await Tween(rectBoy).Move(endBoyPos, kLegSeconds).Ease(Ease::Linear);
      rectBoy->Loop("look");
      co_await Seconds(kLookSeconds);
      rectBoy->Loop("walk");
      FaceTowards(boy, startBoyPos);
      co_await Tween(rectBoy).Move(startBoyPos, kLegSeconds).Ease(Ease::Linear);
    }
  }

  Bound<Skeleton> rectBoy{this, "rectBoy"};
  Vec2 startBoyPos{-600, -100};
  Vec2 endBoyPos{490, -100};  ///< In the open arch past the last seat.
};
REGISTER_COMPONENT(Res6Handle);

}  // namespace game
