// The kitchen of Love Cake, the donut shop.

#include "game/core/GameData.h"
#include "game/core/setting/Navigation.h"
#include "game/core/setting/Tutorials.h"
#include "game/stations/ItemClickBase.h"
#include "game/stations/clocks/CookingClock.h"
#include "game/stations/looks/ConfigFoodBase.h"
#include "game/stations/restaurants/ManagerOven.h"

namespace game {
namespace {

using namespace GameSetting;
using enum TypeMovePos;
using enum StationKind;

// Each cream has its own hat, so there is no dish with both creams or with a hat on a plain donut.
enum Dish { kJuice = 1, kPlain, kChocolate, kStrawberry, kChocolateHat1, kStrawberryHat2 };

// The toppings keep their bakery names: socola is chocolate, kemdau strawberry cream, hat1 the nuts
// and hat2 the sprinkles.
const DishBook ConfigFoodDonut{
    1,
    {
        {kJuice, {{"Donut/Up#/juice", {DonutJuice_Up}}}},
        {kPlain, {{"Donut/FoodDone/cake2_#", {Donut_Up}}}},
        {kChocolate, {{"Donut/FoodDone/cake3_#_#", {Donut_Up, Socola_Up}}}},
        {kStrawberry, {{"Donut/FoodDone/cake4_#_#", {Donut_Up, Kemdau_Up}}}},
        {kChocolateHat1, {{"Donut/FoodDone/cake5_#_#_#", {Donut_Up, Socola_Up, Hat1_Up}}}},
        {kStrawberryHat2, {{"Donut/FoodDone/cake6_#_#_#", {Donut_Up, Kemdau_Up, Hat2_Up}}}},
    }};

constexpr Sound kClick = AudioManage::PlayFoodClick;

// No rule names a line, so all the donuts share the default one. Toppings go on in a fixed order:
// kPlain, kChocolate, kChocolateHat1, or kPlain, kStrawberry, kStrawberryHat2. The nuts at POINT9
// have no step for a plain or a strawberry donut. The four pans appear both as the supply's
// cookers and as places of the Pan rule.
const StationRule kStations[] = {
    {.places{POINT10}, .kind = Drinks, .dish = kJuice},
    {.places{POINT1}, .kind = Supply, .cookers{PAN1, PAN2, PAN3, PAN4}, .sound = kClick},
    {.places{PAN1, PAN2, PAN3, PAN4}, .kind = Pan, .steps{{kEmptyPlate, kPlain}}},
    {.places{POINT8}, .kind = Topping, .steps{{kPlain, kChocolate}}, .sound = kClick},
    {.places{POINT6}, .kind = Topping, .steps{{kPlain, kStrawberry}}, .sound = kClick},
    {.places{POINT9}, .kind = Topping, .steps{{kChocolate, kChocolateHat1}}, .sound = kClick},
    {.places{POINT7}, .kind = Topping, .steps{{kStrawberry, kStrawberryHat2}}, .sound = kClick},
};

// Fills in what the four compartments have in common. The poses follow the donut's level, while
// the item is the oven's.
ClockRule Oven(TypeClock kind, std::string_view raw, std::string_view cooked,
               std::string_view burnt) {
  return {.kind = kind,
          .item = Pan_Donut_Up,
          .raw{{raw, {Donut_Up}}},
          .cooked{{cooked, {Donut_Up}}},
          .burnt{{burnt, {Donut_Up}}, CookPose::Play::Once},
          .empty{{"idle"}}};
}

// The compartments differ only in their kind and in the number within their animation names. With
// Donut_Up at 2, the first one's raw pose is "lo1-banhsongLv2".
const ClockRule kClocks[] = {
    Oven(TypeClock::PAN1, "lo1-banhsongLv#", "lo1-banhchinLv#", "lo1-banhchayLv#"),
    Oven(TypeClock::PAN2, "lo2-banhsongLv#", "lo2-banhchinLv#", "lo2-banhchayLv#"),
    Oven(TypeClock::PAN3, "lo3-banhsongLv#", "lo3-banhchinLv#", "lo3-banhchayLv#"),
    Oven(TypeClock::PAN4, "lo4-banhsongLv#", "lo4-banhchinLv#", "lo4-banhchayLv#"),
};

/// While this is the furthest level, a lesson does not keep the player waiting for the oven.
constexpr int kQuickOvenLevel = 4;

}  // namespace

class ItemClickDonut final : public ItemClickBase {
  std::span<const StationRule> Rules() const override { return kStations; }
};
REGISTER_COMPONENT(ItemClickDonut);

/// One compartment of the oven, which has a door and moves the oven's thermometer.
class ClockRes1 final : public CookingClock {
 public:
  // The door opens only here, when the food is taken. It stays closed while the donut cooks and
  // when it is done.
  void GetFood() override {
    CookingClock::GetFood();
    SetDoorClosed(false);
    oven->ShowHeat();
  }

 private:
  std::span<const ClockRule> Rules() const override { return kClocks; }

  // Both conditions must hold: the furthest level is 4, and HasTutorial is false for the key made
  // from IDWorldMap and Num_Levels. A base time of 10 seconds then becomes 5; otherwise it is
  // passed on unchanged.
  float CookSeconds() const override {
    const bool isLesson = GameData::OnGetLevel() == kQuickOvenLevel &&
                          !HasTutorial(LevelTutorialKey(IDWorldMap, Num_Levels));
    return CookingClock::CookSeconds() / (isLesson ? 2 : 1);
  }

  // The base call goes first, so that the oven shows its heat after this compartment has been set
  // up.
  void SetData() override {
    CookingClock::SetData();
    SetDoorClosed(true);
    oven->ShowHeat();
  }

  void Cooking() override {
    CookingClock::Cooking();
    oven->ShowHeat();
  }

  // The two nodes are switched together, so that one picture of the door shows at a time.
  void SetDoorClosed(bool isClosed) {
    objClose->SetActive(isClosed);
    objOpen->SetActive(!isClosed);
  }

  // These three are used without a check, so a template with this component has to supply them
  // all.
  Bound<ManagerOven> oven{this, "oven"};
  Bound<Node> objClose{this, "objClose"};
  Bound<Node> objOpen{this, "objOpen"};
};
REGISTER_COMPONENT(ClockRes1);

}  // namespace game
