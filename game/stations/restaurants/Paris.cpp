// The kitchen of Roman de Paris.

#include "game/stations/ItemClickBase.h"
#include "game/stations/clocks/CookingClock.h"
#include "game/stations/looks/ConfigFoodBase.h"

namespace game {
namespace {

using namespace GameSetting;
using enum TypeMovePos;
using enum StationKind;

// clang-format off
enum Dish {
  // The numbers are what the ranges in Res5Handle's `kFlights` refer to: 1 is the drink, 2 to 9
  // the plates and 10 the macaron. Inserting a dish shifts those after it, and the ranges have to
  // follow.
  kDrink = 1,
  kDuck, kDuckPotatoes, kDuckBeans, kDuckBoth,
  kFish, kFishAvocado, kFishCaviar, kFishBoth,
  kMacaron
};
// clang-format on
enum Line { kDucks, kFishes };

// The tuna and the avocado keep one look on the plate.
const Look kRoast{"res5/duckfood#", {Res5_Duck_Up}};
// The `#` stands for the level of the upgrade in braces: at level 2 this is "res5/potato2".
const Look kPotatoes{"res5/potato#", {Res5_Potatoes_Up}};
const Look kBeans{"res5/beanfood#", {Res5_Bean_Up}};
const Look kTuna{"res5/tuna"};
const Look kAvocado{"res5/avocadofood"};
const Look kCaviar{"res5/caviarfood#", {Res5_Caviar_Up}};

// A dish is listed with all its layers, so `kDuckBoth` looks the same whichever topping went on
// first.
const DishBook ConfigFoodRes5{5,
                              {
                                  {kDrink, {{"res5/coc#", {Res5_Juice_Up}}}},
                                  {kDuck, {kRoast}},
                                  {kDuckPotatoes, {kRoast, kPotatoes}},
                                  {kDuckBeans, {kRoast, kBeans}},
                                  {kDuckBoth, {kRoast, kBeans, kPotatoes}},
                                  {kFish, {kTuna}},
                                  {kFishAvocado, {kTuna, kAvocado}},
                                  {kFishCaviar, {kTuna, kCaviar}},
                                  {kFishBoth, {kTuna, kCaviar, kAvocado}},
                                  {kMacaron, {{"res5/banh-macaron#", {Res5_Macaron_Up}}}},
                              }};

constexpr Sound kClick = AudioManage::PlayFoodClick;
constexpr Sound kChina = AudioManage::PlayGetPlate;

// Each step leads from the dish on the plate to the one it becomes. A duck (2) turns into 3 with
// potatoes and then 5 with beans, or into 4 with beans and then 5 with potatoes. `POINT2` has no
// step from 3 or 5, so potatoes go on once. The macarons have no line of plates: `POINT9` bakes
// them and the tray at `POINT10` hands them out as a finished dish.
const StationRule kStations[] = {
    {.places{POINT7}, .kind = Drinks, .dish = kDrink, .sound = kClick},

    {.places{POINT1}, .kind = Supply, .cookers{PAN1, PAN2, PAN3}, .sound = kClick},
    {.places{PAN1, PAN2, PAN3}, .kind = Pan, .line = kDucks, .steps{{kEmptyPlate, kDuck}}},
    ToppingRule(POINT2, kDucks, {{kDuck, kDuckPotatoes}, {kDuckBeans, kDuckBoth}}, kChina),
    ToppingRule(POINT3, kDucks, {{kDuck, kDuckBeans}, {kDuckPotatoes, kDuckBoth}}, kChina),

    {.places{POINT4}, .kind = Supply, .cookers{PAN4, PAN5, PAN6}, .sound = kClick},
    {.places{PAN4, PAN5, PAN6}, .kind = Pan, .line = kFishes, .steps{{kEmptyPlate, kFish}}},
    ToppingRule(POINT5, kFishes, {{kFish, kFishAvocado}, {kFishCaviar, kFishBoth}}, kChina),
    ToppingRule(POINT6, kFishes, {{kFish, kFishCaviar}, {kFishAvocado, kFishBoth}}, kChina),

    {.places{POINT9}, .kind = Batch, .sound = kChina},
    {.places{POINT10}, .kind = Tray, .cookers{POINT9}, .dish = kMacaron},
};

// These kinds are not the places of the same names above: `TypeClock::PAN2` is the fish pan, while
// the place `PAN2` holds a duck. The duck's animations are numbered by the duck's upgrade, not by
// the pan's. The macaron machine has no burnt or empty pose.
const ClockRule kClocks[] = {
    {.kind = TypeClock::PAN1,
     .item = Res5_DuckPan_Up,
     .raw{{"lv#-song", {Res5_Duck_Up}}},
     .cooked{{"lv#-chin", {Res5_Duck_Up}}},
     .burnt{{"lv#-chay", {Res5_Duck_Up}}, CookPose::Play::Once},
     .empty{{"empty"}}},
    {.kind = TypeClock::PAN2,
     .item = Res5_FishPan_Up,
     .raw{{"lv1-song"}},
     .cooked{{"lv1-chin"}},
     .burnt{{"lv1-chay"}},
     .empty{{"lv1-idle"}}},
    {.kind = TypeClock::PAN3,
     .item = Res5_MacaronMachine_Up,
     .raw{{"action"}, CookPose::Play::OverCookTime},
     .cooked{{"idle"}}},
};

}  // namespace

class ItemClickRes5 final : public ItemClickBase {
  std::span<const StationRule> Rules() const override { return kStations; }
};
REGISTER_COMPONENT(ItemClickRes5);

class ClockRes5 final : public CookingClock {
  std::span<const ClockRule> Rules() const override { return kClocks; }
};
REGISTER_COMPONENT(ClockRes5);

}  // namespace game
