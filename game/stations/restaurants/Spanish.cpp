// The kitchen of Ole' Spain.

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
  // Res6Handle's `kFlights` goes by these numbers: the juice is 1, and everything from 2 to 12
  // shares one range. A dish added at the end needs that range extended, or it will not fly.
  kJuice = 1,
  kBread, kBreadCheese, kBreadHam, kBreadBoth,
  kEgg, kEggOlive, kEggTomato, kEggBoth,
  kCream, kCreamBerries, kCreamWafers
};
// clang-format on
enum Line { kBreads, kEggs, kCreams };

// Banh my is the bread, thit the ham and banh the omelette. The cream's kemdau is its blueberries,
// and its socola the wafer rolls.
const Look kToast{"res6/banhmy#", {Res6_Bread_Up}};
const Look kCheese{"res6/cheese#", {Res6_Cheese_Up}};
const Look kHam{"res6/Thit#", {Res6_Meat_Up}};
const Look kOmelette{"res6/banh#", {Res6_Egg_Up}};
// No `#` here or in the tomatoes, so these two look the same at every level.
const Look kOlives{"res6/olives"};
const Look kTomatoes{"res6/tomatoes"};

// Where a name has two `#`, they take the upgrades in the order given: a cream at level 2 with
// berries at level 3 is "res6/catalan-cream2_b3".
const DishBook ConfigFoodRes6{
    6,
    {
        {kJuice, {{"res6/cocnuoc#", {Res6_Juice_Up}}}},
        {kBread, {kToast}},
        {kBreadCheese, {kToast, kCheese}},
        {kBreadHam, {kToast, kHam}},
        {kBreadBoth, {kToast, kCheese, kHam}},
        {kEgg, {kOmelette}},
        {kEggOlive, {kOmelette, kOlives}},
        {kEggTomato, {kOmelette, kTomatoes}},
        {kEggBoth, {kOmelette, kTomatoes, kOlives}},
        {kCream, {{"res6/icream2_#", {Res6_Cake_Up}}}},
        {kCreamBerries, {{"res6/catalan-cream#_b#", {Res6_Cake_Up, Res6_kemdau_Up}}}},
        {kCreamWafers, {{"res6/kem#-OQ#", {Res6_Cake_Up, Res6_Socola_Up}}}},
    }};

constexpr Sound kClick = AudioManage::PlayFoodClick;
constexpr Sound kPlate = AudioManage::PlayGetPlate;
constexpr Sound kGlass = AudioManage::PlayGetGlass;

// Ham takes two stations: `POINT3` cooks a batch, and the tray at `POINT11` puts it on the bread.
// Its steps mirror the cheese's, so bread (2) becomes 5 by way of 3 or 4. Berries and wafers both
// need a plain cream, so no cream gets the two together.
const StationRule kStations[] = {
    {.places{POINT7}, .kind = Drinks, .dish = kJuice},

    {.places{POINT1}, .kind = Supply, .cookers{PAN1, PAN2, PAN3}, .sound = kClick},
    {.places{PAN1, PAN2, PAN3}, .kind = Pan, .line = kBreads, .steps{{kEmptyPlate, kBread}}},
    ToppingRule(POINT2, kBreads, {{kBread, kBreadCheese}, {kBreadHam, kBreadBoth}}, kPlate),
    {.places{POINT3}, .kind = Batch, .sound = kPlate},
    {.places{POINT11},
     .kind = Tray,
     .cookers{POINT3},
     .line = kBreads,
     .steps{{kBread, kBreadHam}, {kBreadCheese, kBreadBoth}}},

    {.places{POINT4}, .kind = Supply, .cookers{PAN4, PAN5, PAN6}, .sound = kClick},
    {.places{PAN4, PAN5, PAN6}, .kind = Pan, .line = kEggs, .steps{{kEmptyPlate, kEgg}}},
    ToppingRule(POINT5, kEggs, {{kEgg, kEggOlive}, {kEggTomato, kEggBoth}}, kPlate),
    ToppingRule(POINT6, kEggs, {{kEgg, kEggTomato}, {kEggOlive, kEggBoth}}, kPlate),

    // The creams are served from their plates. A tray as well would sell each one twice.
    {.places{POINT9},
     .kind = Batch,
     .line = kCreams,
     .steps{{kEmptyPlate, kCream}},
     .sound = kPlate},
    ToppingRule(POINT12, kCreams, {{kCream, kCreamBerries}}, kGlass),
    ToppingRule(POINT13, kCreams, {{kCream, kCreamWafers}}, kGlass),
};

// The names are kinds of clock, not places: the omelettes cook at the places `PAN4` to `PAN6`, but
// their clock is `TypeClock::PAN2`. Bread and omelettes are numbered by the food's upgrade while
// raw bread or done, yet share one burnt look for all levels. The last two kinds have no burnt
// pose, and none for being empty.
const ClockRule kClocks[] = {
    {.kind = TypeClock::PAN1,
     .item = Res6_BreadPan_Up,
     .raw{{"naubanh#", {Res6_Bread_Up}}, OverCookTime},
     .cooked{{"chin#", {Res6_Bread_Up}}},
     .burnt{{"chay"}, Once},
     .empty{{"chao-idle"}}},
    {.kind = TypeClock::PAN2,
     .item = Res6_EggPan_Up,
     .raw{{"banhsong"}, OverCookTime},
     .cooked{{"chin#", {Res6_Egg_Up}}},
     .burnt{{"chay"}, Once},
     .empty{{"chao-idle"}}},
    {.kind = TypeClock::PAN3,
     .item = Res6_CakeMachine_Up,
     .raw{{"Lo#-nau", {Res6_CakeMachine_Up}}},
     .cooked{{"Lo#-idle", {Res6_CakeMachine_Up}}, Once}},
    {.kind = TypeClock::PAN4,
     .item = Res6_FoodCook_Up,
     .raw{{"ChanGio"}, OverCookTime},
     .cooked{{"Idle"}, Once}},
};

}  // namespace

// Adds only the table; how a click is handled comes from `ItemClickBase`. The span refers to a
// constant that lives as long as the program.
class ItemClickRes6 final : public ItemClickBase {
  std::span<const StationRule> Rules() const override { return kStations; }
};
REGISTER_COMPONENT(ItemClickRes6);

// Unlike the seafood kitchen's clock, this one changes nothing but the poses, so cooking times are
// those of `CookingClock`.
class ClockRes6 final : public CookingClock {
  std::span<const ClockRule> Rules() const override { return kClocks; }
};
REGISTER_COMPONENT(ClockRes6);

}  // namespace game
