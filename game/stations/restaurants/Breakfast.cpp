// The kitchen of The Breakfast Place.

#include "engine/skeleton/Skeleton.h"
#include "game/core/setting/Boosts.h"
#include "game/core/setting/LevelState.h"
#include "game/stations/ItemClickBase.h"
#include "game/stations/clocks/CookingClock.h"
#include "game/stations/looks/ConfigFoodBase.h"

namespace game {
namespace {

using namespace GameSetting;
using enum TypeMovePos;
using enum StationKind;
using enum CookPose::Play;

// clang-format off
enum Dish {
  // Counting from 1 keeps these ids apart from the 0 that ConfigFoodBase reports when it shows no
  // dish.
  kJuice = 1,
  kEgg, kEggBread, kEggMeat, kEggBoth,
  kPancake, kPancakeSauce, kPancakeFruit, kPancakeBoth,
  kCream
};
// clang-format on
enum Line { kEggs, kPancakes };

// Banh mi is bread, thit meat, sot sauce, qua fruit and kem cream. What lies on the pancakes also
// follows the height of their stack.
const Look kFriedEgg{"res2/egg#", {Res2_Egg_Up}};
// A Look holds only a view of its pattern, so the text has to outlive it, as a literal does.
const Look kBread{"res2/banhmi#", {Res2_Bread_Up}};
const Look kMeat{"res2/thit#", {Res2_Meat_Up}};
const Look kStack{"res2/pancake#", {Res2_Flour_Up}};
// The marks take the items in the order listed: sauce at level 2 and flour at level 3 give
// "res2/sot2_3".
const Look kSauce{"res2/sot#_#", {Res2_Sauce_Up, Res2_Flour_Up}};
const Look kFruit{"res2/qua#_#", {Res2_Fruit_Up, Res2_Flour_Up}};

// The looks above are copied in here, so they must stay defined before this table: globals of one
// source file are initialised from top to bottom. Layers are drawn in the order listed, which puts
// the bread under the egg and the meat over it.
const DishBook ConfigFoodRes2{2,
                              {
                                  {kJuice, {{"res2/Juice_#", {Res2_Juice_Up}}}},
                                  {kEgg, {kFriedEgg}},
                                  {kEggBread, {kBread, kFriedEgg}},
                                  {kEggMeat, {kFriedEgg, kMeat}},
                                  {kEggBoth, {kBread, kFriedEgg, kMeat}},
                                  {kPancake, {kStack}},
                                  {kPancakeSauce, {kStack, kSauce}},
                                  {kPancakeFruit, {kStack, kFruit}},
                                  {kPancakeBoth, {kStack, kSauce, kFruit}},
                                  {kCream, {{"res2/kem_lv#", {Res2_Yogurt_Up}}}},
                              }};

constexpr Sound kClick = AudioManage::PlayFoodClick;
constexpr Sound kChina = AudioManage::PlayGetPlate;

// A step pairs the dish before with the dish after. Both orders of topping lead to the same dish:
// kEgg, kEggBread, kEggBoth or kEgg, kEggMeat, kEggBoth. The cookers of a supply are the places of
// the Pan rule that follows it, so the two lists have to change together.
const StationRule kStations[] = {
    {.places{POINT7}, .kind = Drinks, .dish = kJuice},

    {.places{POINT1}, .kind = Supply, .cookers{PAN1, PAN2, PAN3}, .sound = kClick},
    {.places{PAN1, PAN2, PAN3}, .kind = Pan, .line = kEggs, .steps{{kEmptyPlate, kEgg}}},
    ToppingRule(POINT2, kEggs, {{kEgg, kEggBread}, {kEggMeat, kEggBoth}}, kChina),
    ToppingRule(POINT3, kEggs, {{kEgg, kEggMeat}, {kEggBread, kEggBoth}}, kChina),

    {.places{POINT4}, .kind = Supply, .cookers{PAN4, PAN5, PAN6}, .sound = kClick},
    {.places{PAN4, PAN5, PAN6}, .kind = Pan, .line = kPancakes, .steps{{kEmptyPlate, kPancake}}},
    ToppingRule(POINT5, kPancakes, {{kPancake, kPancakeSauce}, {kPancakeFruit, kPancakeBoth}},
                kChina),
    ToppingRule(POINT6, kPancakes, {{kPancake, kPancakeFruit}, {kPancakeSauce, kPancakeBoth}},
                kChina),

    {.places{POINT8}, .kind = Batch, .sound = kClick},
    {.places{POINT9}, .kind = Tray, .cookers{POINT8}, .dish = kCream},
};

// TypeClock tells kinds of cooker apart, not places: the pancake pans stand at PAN4 to PAN6 in
// kStations, yet their kind is PAN2.
constexpr TypeClock kEggPan = TypeClock::PAN1;
constexpr TypeClock kPancakePan = TypeClock::PAN2;

// The pans' animation names have no marks, so they are the same at every level. The machine's raw
// name takes the yogurt first and the machine second: levels 2 and 3 give "lv2-active-3". It has
// no burnt or empty pose.
const ClockRule kClocks[] = {
    {.kind = kEggPan,
     .item = Pan_Egg_Up,
     .raw{{"lv1-dap-trung"}, Once},
     .cooked{{"lv1-chin-cooking"}},
     .burnt{{"lv1-chin-sang-chay"}, Once},
     .empty{{"empty"}}},
    {.kind = kPancakePan,
     .item = Pan_Flour_Up,
     .raw{{"dong"}, Once},
     .cooked{{"chin"}},
     .burnt{{"chay"}, Once},
     .empty{{"empty"}}},
    {.kind = TypeClock::PAN3,
     .item = Res2_MachineYogurt_Up,
     .raw{{"lv#-active-#", {Res2_Yogurt_Up, Res2_MachineYogurt_Up}}, OverCookTime},
     .cooked{{"idle"}}},
};

}  // namespace

class ItemClickRes2 final : public ItemClickBase {
  std::span<const StationRule> Rules() const override { return kStations; }
};
REGISTER_COMPONENT(ItemClickRes2);

/// The pans here move in two steps: an egg is cracked and then sets, a lid closes and later lifts.
/// The second step is queued on the skeleton, so that it waits with the kitchen and is dropped when
/// the food is taken.
class ClockRes2 final : public CookingClock {
  std::span<const ClockRule> Rules() const override { return kClocks; }

  // The base call comes first, because the second step is queued behind what the skeleton is
  // already playing. The machine has no second step.
  void SetData() override {
    CookingClock::SetData();
    if (_typeClock == kEggPan) {
      AudioManage::PlayBeatEggSound();
      ThenUntilCooked("lv1-song-sang-chin");
    } else if (_typeClock == kPancakePan) {
      ThenUntilCooked("song");
    }
  }

  // Lifts the lid with "mo" and then loops "chin", the cooked animation that kClocks names for
  // this pan. With isNofire set, what the base call did is left as it is.
  void Cooking() override {
    CookingClock::Cooking();
    if (_typeClock != kPancakePan || isNofire) return;
    ObjProduct->Play("mo");
    ObjProduct->AddAnimation(0, "chin", true);
  }

  // The burnt pose of the egg pan plays once, so a loop is queued to follow it. The pancake pan
  // gets no such loop.
  void CookingBurn() override {
    CookingClock::CookingBurn();
    if (_typeClock == kEggPan) ObjProduct->AddAnimation(0, "lv1-chay", true);
  }

  void ThenUntilCooked(std::string_view animation) {
    constexpr float kFirstStepSeconds = 0.5f;
    // A cooking time of half a second or less leaves no time for a second step, and the division
    // below would give an infinite or negative speed.
    if (isUsingFaskcook || TimeCook <= kFirstStepSeconds) return;
    TrackEntry& entry = ObjProduct->AddAnimation(0, animation, false);
    // Stretches the step over the rest of the cooking time. With a TimeCook of 4 seconds, an
    // animation of 1.75 seconds has 3.5 seconds to fill and runs at speed 0.5.
    entry.timeScale = entry.Duration() / (TimeCook - kFirstStepSeconds);
  }
};
REGISTER_COMPONENT(ClockRes2);

}  // namespace game
