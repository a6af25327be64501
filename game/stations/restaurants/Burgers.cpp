// The kitchen of Burger Queen. Here the bun goes on the plate first, and the meat into the bun.

#include "game/stations/ItemClickBase.h"
#include "game/stations/clocks/CookingClock.h"
#include "game/stations/looks/ConfigFoodBase.h"

namespace game {
namespace {

using namespace GameSetting;
using enum TypeMovePos;
using enum StationKind;

// Nobody orders a bare bun, so the two lie below the first dish.
// clang-format off
enum Dish {
  // Counting on from -1 makes kBurgerBun 0 and kCoffee 1.
  kHotDogBun = -1, kBurgerBun,
  kCoffee,
  kBurger, kBurgerCheese, kBurgerTomato, kBurgerBoth,
  kHotDog, kHotDogLettuce, kHotDogSauce, kHotDogBoth,
  kFries
};
// clang-format on
enum Line { kBurgers, kHotDogs };

// The roll comes as a back and a front, so that the filling can be drawn between them. Both follow
// the same item, which keeps the halves at the same level.
const Look kRoll{"res4/hotdog-bun1#", {Res4_BunHot_Up}};
const Look kRollFront{"res4/hotdog-front#", {Res4_BunHot_Up}};
const Look kSausage{"res4/sausag#", {Res4_HotDog_Up}};
// Without a mark or an item, the lettuce and the sauce look the same at every level.
const Look kLettuce{"res4/Vege"};
const Look kSauce{"res4/Sauce"};

// A burger is one whole picture for each stage, while a hot dog is put together from layers. The
// level comes before the fixed digit: at level 2 the bare bun is "res4/burger_2" and the one with
// cheese "res4/burger_22". Lettuce goes under the sausage, and sauce over the front of the roll.
const DishBook ConfigFoodRes4{4,
                              {
                                  {kCoffee, {{"res4/cocnuoc#", {Res4_Juice_Up}}}},
                                  {kBurgerBun, {{"res4/burger_#", {Res4_BunBurrger_Up}}}},
                                  {kBurger, {{"res4/burger_#1", {Res4_BunBurrger_Up}}}},
                                  {kBurgerCheese, {{"res4/burger_#2", {Res4_BunBurrger_Up}}}},
                                  {kBurgerTomato, {{"res4/burger_#3", {Res4_BunBurrger_Up}}}},
                                  {kBurgerBoth, {{"res4/burger_#4", {Res4_BunBurrger_Up}}}},
                                  {kHotDogBun, {kRoll, kRollFront}},
                                  {kHotDog, {kRoll, kSausage, kRollFront}},
                                  {kHotDogLettuce, {kRoll, kLettuce, kSausage, kRollFront}},
                                  {kHotDogSauce, {kRoll, kSausage, kRollFront, kSauce}},
                                  {kHotDogBoth, {kRoll, kLettuce, kSausage, kRollFront, kSauce}},
                                  {kFries, {{"res4/potato#", {Res4_Potato_Up}}}},
                              }};

constexpr Sound kClick = AudioManage::PlayFoodClick;
constexpr Sound kChina = AudioManage::PlayGetPlate;

// The pans' steps start from a bun and not from an empty plate, so cooked meat has no step until a
// bun lies there. A full hot dog goes kEmptyPlate, kHotDogBun, kHotDog, kHotDogLettuce,
// kHotDogBoth, or by way of kHotDogSauce. The tray at POINT11 names the batch cooker at POINT10 as
// its source, so these two must agree.
const StationRule kStations[] = {
    {.places{POINT9}, .kind = Drinks, .dish = kCoffee},

    {.places{POINT1}, .kind = Supply, .cookers{PAN1, PAN2, PAN3}, .sound = kClick},
    ToppingRule(POINT2, kBurgers, {{kEmptyPlate, kBurgerBun}}, kChina),
    {.places{PAN1, PAN2, PAN3}, .kind = Pan, .line = kBurgers, .steps{{kBurgerBun, kBurger}}},
    ToppingRule(POINT3, kBurgers, {{kBurger, kBurgerCheese}, {kBurgerTomato, kBurgerBoth}}, kChina),
    ToppingRule(POINT4, kBurgers, {{kBurger, kBurgerTomato}, {kBurgerCheese, kBurgerBoth}}, kChina),

    {.places{POINT5}, .kind = Supply, .cookers{PAN4, PAN5, PAN6}, .sound = kClick},
    ToppingRule(POINT6, kHotDogs, {{kEmptyPlate, kHotDogBun}}, kChina),
    {.places{PAN4, PAN5, PAN6}, .kind = Pan, .line = kHotDogs, .steps{{kHotDogBun, kHotDog}}},
    ToppingRule(POINT7, kHotDogs, {{kHotDog, kHotDogLettuce}, {kHotDogSauce, kHotDogBoth}}, kChina),
    ToppingRule(POINT8, kHotDogs, {{kHotDog, kHotDogSauce}, {kHotDogLettuce, kHotDogBoth}}, kChina),

    {.places{POINT10}, .kind = Batch, .sound = kChina},
    {.places{POINT11}, .kind = Tray, .cookers{POINT10}, .dish = kFries},
};

// The hot dog pan's poses follow the level of the sausage, although its item is the pan: with
// Res4_HotDog_Up at 2, the raw pose is "lv2-song". The burger pan's names are fixed, and the
// fryer's follow the fryer itself. The fryer has no burnt or empty pose.
const ClockRule kClocks[] = {
    {.kind = TypeClock::PAN1,
     .item = Res4_BurgerPan_Up,
     .raw{{"song"}},
     .cooked{{"chin"}},
     .burnt{{"chay"}, CookPose::Play::Once},
     .empty{{"empty"}}},
    {.kind = TypeClock::PAN2,
     .item = Res4_HotdogPan_Up,
     .raw{{"lv#-song", {Res4_HotDog_Up}}},
     .cooked{{"lv#-chin", {Res4_HotDog_Up}}},
     .burnt{{"lv#-chay", {Res4_HotDog_Up}}, CookPose::Play::Once},
     .empty{{"empty"}}},
    {.kind = TypeClock::PAN3,
     .item = Res4_PotoFryer_Up,
     .raw{{"lv#-active", {Res4_PotoFryer_Up}}},
     .cooked{{"lv#-idle", {Res4_PotoFryer_Up}}}},
};

}  // namespace

// The span points into kStations, which lives as long as the program, so it stays valid for
// whoever holds it.
class ItemClickRes4 final : public ItemClickBase {
  std::span<const StationRule> Rules() const override { return kStations; }
};
REGISTER_COMPONENT(ItemClickRes4);

// Only the table is supplied here; the steps of cooking are those of CookingClock, unchanged.
class ClockRes4 final : public CookingClock {
  std::span<const ClockRule> Rules() const override { return kClocks; }
};
REGISTER_COMPONENT(ClockRes4);

}  // namespace game
