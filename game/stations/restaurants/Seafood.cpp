// The kitchen of the Seafood Buffet.

#include "game/core/Lessons.h"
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
  // Res3Handle's `kFlights` goes by these numbers: 1 is the drink, 2 to 9 the plates and 10 to 12
  // the creams. A dish added in between moves the later ones out of their ranges.
  kDrink = 1,
  kCrab, kCrabGreens, kCrabSauce, kCrabBoth,
  kLobster, kLobsterLemon, kLobsterSauce, kLobsterBoth,
  kCream, kCreamChocolate, kCreamCherry
};
// clang-format on
enum Line { kCrabs, kLobsters, kCreams };

// Cua is crab, tom lobster, chanh lemon, sot sauce and kem cream. Greens and lemon keep one look.
const Look kCua{"res3/Cua_lv#", {Crab_Up}};
const Look kGreens{"res3/Tp_Hungtay_Lv3"};
// This is the sauce in `kCrabSauce`, and `kHerbs` is the one in `kLobsterSauce`. Each follows its
// own upgrade.
const Look kChilli{"res3/Tp_sotbochay_lv#", {Crab_Sauce_Up}};
const Look kTom{"res3/Tom_lv#", {Lobster_Up}};
const Look kLemon{"res3/TP_chanh_lv3"};
const Look kHerbs{"res3/Tp_sotxanh_lv#", {Lobster_Sauce_Up}};

// Plates are put together from layers, but each cream is one whole picture. Only the `#` is the
// level there; the last digit tells the topping, so a cherry cream at level 3 is
// "res3/kemlv3_top1".
const DishBook ConfigFoodRes3{3,
                              {
                                  {kDrink, {{"res3/nuoc_lv#", {Res3_Juice_Up}}}},
                                  {kCrab, {kCua}},
                                  {kCrabGreens, {kGreens, kCua}},
                                  {kCrabSauce, {kCua, kChilli}},
                                  {kCrabBoth, {kGreens, kCua, kChilli}},
                                  {kLobster, {kTom}},
                                  {kLobsterLemon, {kTom, kLemon}},
                                  {kLobsterSauce, {kTom, kHerbs}},
                                  {kLobsterBoth, {kTom, kHerbs, kLemon}},
                                  {kCream, {{"res3/kemlv#", {Cream_Up}}}},
                                  {kCreamChocolate, {{"res3/kemlv#_top2", {Cream_Up}}}},
                                  {kCreamCherry, {{"res3/kemlv#_top1", {Cream_Up}}}},
                              }};

constexpr Sound kClick = AudioManage::PlayFoodClick;
constexpr Sound kChina = AudioManage::PlayGetPlate;
constexpr Sound kGlass = AudioManage::PlayGetGlass;

// A crab (2) reaches 5 by way of 3 or 4, depending on whether greens or sauce come first. The
// creams go from the batch straight onto their own line of plates, without a tray. Both cream
// toppings start from the plain `kCream` only, so a cream takes chocolate or a cherry, but not
// both.
const StationRule kStations[] = {
    {.places{POINT7}, .kind = Drinks, .dish = kDrink, .sound = kClick},

    {.places{POINT1}, .kind = Supply, .cookers{PAN1, PAN2, PAN3}, .sound = kClick},
    {.places{PAN1, PAN2, PAN3}, .kind = Pan, .line = kCrabs, .steps{{kEmptyPlate, kCrab}}},
    ToppingRule(POINT2, kCrabs, {{kCrab, kCrabGreens}, {kCrabSauce, kCrabBoth}}, kChina),
    ToppingRule(POINT3, kCrabs, {{kCrab, kCrabSauce}, {kCrabGreens, kCrabBoth}}, kChina),

    {.places{POINT4}, .kind = Supply, .cookers{PAN4, PAN5, PAN6}, .sound = kClick},
    {.places{PAN4, PAN5, PAN6}, .kind = Pan, .line = kLobsters, .steps{{kEmptyPlate, kLobster}}},
    ToppingRule(POINT5, kLobsters, {{kLobster, kLobsterLemon}, {kLobsterSauce, kLobsterBoth}},
                kChina),
    ToppingRule(POINT6, kLobsters, {{kLobster, kLobsterSauce}, {kLobsterLemon, kLobsterBoth}},
                kChina),

    {.places{POINT8},
     .kind = Batch,
     .line = kCreams,
     .steps{{kEmptyPlate, kCream}},
     .sound = kChina},
    ToppingRule(POINT9, kCreams, {{kCream, kCreamChocolate}}, kGlass),
    ToppingRule(POINT10, kCreams, {{kCream, kCreamCherry}}, kGlass),
};

// Named because `ClockRes3` tests for these two kinds as well. They are kinds of clock, not
// places: the place `PAN3` is one more crab pan.
constexpr TypeClock kCrabPan = TypeClock::PAN1;
constexpr TypeClock kCreamPot = TypeClock::PAN3;

// The cream pot has neither a burnt nor an empty pose. The lobster's names are fixed at "lv2",
// whatever its pan's upgrade.
const ClockRule kClocks[] = {
    {.kind = kCrabPan,
     .item = Pan_Crab_Up,
     .raw{{"song"}},
     .cooked{{"chin"}},
     .burnt{{"chay"}},
     .empty{{"empty"}}},
    {.kind = TypeClock::PAN2,
     .item = Pan_Lobster_Up,
     .raw{{"lv2_song"}},
     .cooked{{"lv2_chin"}},
     .burnt{{"lv2_chay"}},
     .empty{{"lv2_empty"}}},
    {.kind = kCreamPot,
     .item = Pan_Cream_Up,
     .raw{{"lv#_action", {Pan_Cream_Up}}, CookPose::Play::OverCookTime},
     .cooked{{"lv#_idle", {Pan_Cream_Up}}}},
};

}  // namespace

class ItemClickRes3 final : public ItemClickBase {
  std::span<const StationRule> Rules() const override { return kStations; }
};
REGISTER_COMPONENT(ItemClickRes3);

// Takes its poses from the table and departs from the common clock in two cases: the crab's time
// in a lesson and the name of one cream animation.
class ClockRes3 final : public CookingClock {
  std::span<const ClockRule> Rules() const override { return kClocks; }

  /// A lesson does not keep the player waiting for a crab.
  float CookSeconds() const override {
    // Both must hold, so lobsters and cream take their full time even in a lesson. A crab that
    // needs 8 seconds is done in 4.
    const bool isLesson = _typeClock == kCrabPan && Lessons::isTutorial;
    return CookingClock::CookSeconds() / (isLesson ? 2 : 1);
  }

  void Cooking() override {
    // The common work comes first, so that the pose shown below has the last word. At other levels
    // the table's "lv#_idle" stands.
    CookingClock::Cooking();
    // The middle pot's resting animation is spelt differently from the others'.
    if (_typeClock == kCreamPot && Pan_Cream_Up == 2) Show({{"lv2_ide"}});
  }
};
REGISTER_COMPONENT(ClockRes3);

}  // namespace game
