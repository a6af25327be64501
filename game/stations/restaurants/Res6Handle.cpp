/*
 * Supplies the Spanish restaurant's unlocks and flights to `ManageRestarant`, and keeps a boy
 * pacing in the background from the start, whatever the kitchen is doing.
 */
#include "game/stations/restaurants/ManageRestarant.h"
#include "game/stations/restaurants/Pacing.h"

namespace game {
namespace {

// Food6 names two nodes; each gets its own sparkle, and both appear after the same delay.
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

const DishFlight kFlights[] = {
    {.first = 1, .last = 1, .scale = 1},
    {.first = 2, .last = 12, .scale = 0.8f},
};

// One way, so he is back where he began after 12 seconds.
constexpr float kLegSeconds = 6;

}  // namespace

/// Ole' Spain, where a boy walks to and fro beyond the arches.
class Res6Handle final : public ManageRestarant {
 public:
  void Describe(Attributes& attributes) override {
    // Without this call the template could no longer set the restaurant's number, music and reveal
    // settings.
    ManageRestarant::Describe(attributes);
    attributes.Add("startBoyPos", startBoyPos).Add("endBoyPos", endBoyPos);
  }

 private:
  std::span<const FoodUnlock> Foods() const override { return kFoods; }
  std::span<const DishFlight> Flights() const override { return kFlights; }
  void OnStarted() override {
    // Never ends by itself. It swaps its own copies of the two points, so the fields keep their
    // values.
    StartRoutine(PaceBetween(rectBoy, startBoyPos, endBoyPos, kLegSeconds));
  }

  Bound<Node> rectBoy{this, "rectBoy"};
  // Both points share a height, so he walks level. He faces right towards 370 and is mirrored on
  // the way back to 45.
  Vec2 startBoyPos{45, -100};
  Vec2 endBoyPos{370, -100};
};
REGISTER_COMPONENT(Res6Handle);

}  // namespace game
