// The kitchen of Brotzeit German.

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
  // The eight roasts are all the mixes of cabbage, broccoli and dumplings, from none to all three.
  // A pretzel takes sausage or cheese, with no dish for both.
  kJuice = 1, kFruit,
  kRoast, kWithCabbage, kWithBroccoli, kWithGreens,
  kWithDumplings, kWithCabbageDumplings, kWithBroccoliDumplings, kWithEverything,
  kPretzel, kPretzelSausage, kPretzelCheese
};
// clang-format on
enum Line { kRoasts, kPretzels };

// Thit is the meat, sup lo the broccoli, banh bao the dumplings, xx the sausage and pho mai the
// cheese. A roast "with greens" has both cabbage and broccoli.
const Look kMeat{"res7/thit#", {Res7_Meat_Up}};
// The cabbage has no mark, so it looks the same at every level, unlike the other sides.
const Look kCabbage{"res7/cabbage"};
const Look kBroccoli{"res7/suplo#", {Res7_Broccoli_Up}};
const Look kDumplings{"res7/banhbao#", {Res7_Dumplings_Up}};
const Look kBread{"res7/pretzel#", {Res7_Bread_Up}};

// The order of the layers is fixed by the dish and not by what the player added first: cabbage
// lies under the dumplings, and broccoli on top. A new mix should keep to it, or a side would jump
// to another depth when the next one is added.
const DishBook ConfigFoodRes7{7,
                              {
                                  {kJuice, {{"res7/coc#", {Res7_Juice_Up}}}},
                                  {kFruit, {{"res7/diaqua#", {Res7_Fruits_Up}}}},
                                  {kRoast, {kMeat}},
                                  {kWithCabbage, {kMeat, kCabbage}},
                                  {kWithBroccoli, {kMeat, kBroccoli}},
                                  {kWithGreens, {kMeat, kCabbage, kBroccoli}},
                                  {kWithDumplings, {kMeat, kDumplings}},
                                  {kWithCabbageDumplings, {kMeat, kCabbage, kDumplings}},
                                  {kWithBroccoliDumplings, {kMeat, kDumplings, kBroccoli}},
                                  {kWithEverything, {kMeat, kCabbage, kDumplings, kBroccoli}},
                                  {kPretzel, {kBread}},
                                  {kPretzelSausage, {kBread, {"res7/xx#", {Res7_Sausage_Up}}}},
                                  {kPretzelCheese, {kBread, {"res7/phomai#", {Res7_Cheese_Up}}}},
                              }};

constexpr Sound kClick = AudioManage::PlayFoodClick;
constexpr Sound kPlate = AudioManage::PlayGetPlate;

// Each side of the roast has four steps, one for every mix of the other two, so that the sides can
// go on in any order. Dumplings, then cabbage, then broccoli leads through kWithDumplings and
// kWithCabbageDumplings to kWithEverything. A side already on the plate has no step, so it cannot
// go on twice. The cabbage pans belong to the same line as the meat pans, but their steps start
// from a roast. The pretzel cooker at POINT3 carries its own step to the plate, while the fruit
// from POINT8 goes through the tray at POINT9.
const StationRule kStations[] = {
    {.places{POINT6}, .kind = Drinks, .dish = kJuice, .sound = kClick},
    {.places{POINT8}, .kind = Batch, .sound = kPlate},
    {.places{POINT9}, .kind = Tray, .cookers{POINT8}, .dish = kFruit, .sound = kClick},

    {.places{POINT1}, .kind = Supply, .cookers{PAN1, PAN2, PAN3}, .sound = kClick},
    {.places{PAN1, PAN2, PAN3},
     .kind = Pan,
     .line = kRoasts,
     .steps{{kEmptyPlate, kRoast}},
     .sound = kClick},
    // The cabbage is a side dish that has to be cooked, and so can burn waiting for a roast.
    {.places{POINT2}, .kind = Supply, .cookers{PAN4, PAN5, PAN6}, .sound = kClick},
    {.places{PAN4, PAN5, PAN6},
     .kind = Pan,
     .line = kRoasts,
     .steps{{kRoast, kWithCabbage},
            {kWithBroccoli, kWithGreens},
            {kWithDumplings, kWithCabbageDumplings},
            {kWithBroccoliDumplings, kWithEverything}},
     .sound = kClick},
    ToppingRule(POINT4, kRoasts,
                {{kRoast, kWithBroccoli},
                 {kWithCabbage, kWithGreens},
                 {kWithDumplings, kWithBroccoliDumplings},
                 {kWithCabbageDumplings, kWithEverything}},
                kPlate),
    ToppingRule(POINT5, kRoasts,
                {{kRoast, kWithDumplings},
                 {kWithCabbage, kWithCabbageDumplings},
                 {kWithBroccoli, kWithBroccoliDumplings},
                 {kWithGreens, kWithEverything}},
                kPlate),

    {.places{POINT3},
     .kind = Batch,
     .line = kPretzels,
     .steps{{kEmptyPlate, kPretzel}},
     .sound = kPlate},
    ToppingRule(POINT10, kPretzels, {{kPretzel, kPretzelSausage}}, kPlate),
    ToppingRule(POINT11, kPretzels, {{kPretzel, kPretzelCheese}}, kPlate),
};

// The kinds here are not the places of kStations: the cabbage pans stand at PAN4 to PAN6, and
// their kind is PAN2. The meat pan's poses follow the meat's level, so Res7_Meat_Up at 2 gives
// "lv2-song", while the cabbage pan's names are fixed. The oven and the fruit machine use their
// own levels and have no burnt or empty pose. The oven's raw pose is the one that does not ask for
// OverCookTime.
const ClockRule kClocks[] = {
    {.kind = TypeClock::PAN1,
     .item = Res7_MeatPan_Up,
     .raw{{"lv#-song", {Res7_Meat_Up}}, OverCookTime},
     .cooked{{"lv#-chin", {Res7_Meat_Up}}},
     .burnt{{"lv#-chay", {Res7_Meat_Up}}, Once},
     .empty{{"empty"}}},
    {.kind = TypeClock::PAN2,
     .item = Res7_RedCabbagePan_Up,
     .raw{{"lv1-song"}, OverCookTime},
     .cooked{{"lv1-chin"}},
     .burnt{{"lv1-chay"}, Once},
     .empty{{"empty"}}},
    {.kind = TypeClock::PAN3,
     .item = Res7_Owen_Up,
     .raw{{"lv#-active", {Res7_Owen_Up}}},
     .cooked{{"lv#-idle", {Res7_Owen_Up}}, Once}},
    {.kind = TypeClock::PAN4,
     .item = Res7_FruitMachine_Up,
     .raw{{"lv#", {Res7_FruitMachine_Up}}, OverCookTime},
     .cooked{{"idle"}}},
};

}  // namespace

// A change to how this kitchen's stations work belongs in kStations, since the class adds nothing
// to ItemClickBase but that table.
class ItemClickRes7 final : public ItemClickBase {
  std::span<const StationRule> Rules() const override { return kStations; }
};
REGISTER_COMPONENT(ItemClickRes7);

// The table outlives every clock that reads it through this span, and is shared by all of them, so
// it holds nothing about a single pan's progress.
class ClockRes7 final : public CookingClock {
  std::span<const ClockRule> Rules() const override { return kClocks; }
};
REGISTER_COMPONENT(ClockRes7);

}  // namespace game
