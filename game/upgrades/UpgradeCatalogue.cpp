/*
 * Holds a constant list of upgradable items for each of seven restaurants and hands out a view of
 * one list by restaurant number. An entry ties an item to its kind, its picture name and its
 * exceptions from the usual purchase; the methods here build sprite names and text terms from it.
 * The lists are constants with static lifetime, so a span or an entry's address stays valid for
 * the whole run. UpgradeOffer depends on that, as it keeps a pointer to its entry.
 */
#include "game/upgrades/UpgradeCatalogue.h"

#include <fmt/core.h>

#include "game/core/GameConstan.h"
#include "game/core/Numbered.h"
#include "game/core/setting/Bundles.h"
#include "game/ui/text/I18nManager.h"

namespace game {
namespace {

using namespace GameSetting;
using enum UpgradeKind;

// In this list a look is the last part of a path that has the level in its folder, so it carries
// no separator. The two single-step items go from level 1 to the full level in one purchase.
constexpr CatalogueItem kLoveCake[] = {
    {DonutMachine_Juice_Up, Station, "JuiceMachine"},
    {.item = Pan_Donut_Up, .kind = Pan, .look = "DonutPan", .isSingleStep = true},
    {DonutJuice_Up, Food, "Juice"},
    {Donut_Up, Food, "cake"},
    {Socola_Up, Food, "socola"},
    {Hat1_Up, Food, "hat1"},
    {Kemdau_Up, Food, "kemdau"},
    {Hat2_Up, Food, "hat2"},
    {.item = Res1_Storage_Up, .kind = Plate, .look = "storage", .isSingleStep = true},
};

// From this list on, the level is appended straight to the look, so a dash or underscore at its
// end belongs to the sprite's name: "pan-egg-" at level 2 becomes "pan-egg-2".
constexpr CatalogueItem kBreakfastPlace[] = {
    {Res2_Machine_Juice_Up, Station, "juice-machine"},
    {Pan_Egg_Up, Pan, "pan-egg-"},
    {Pan_Flour_Up, Pan, "pancake-"},
    {Res2_MachineYogurt_Up, Station, "cream-machine-"},
    {Res2_Juice_Up, Food, "Juice_"},
    {Res2_Egg_Up, Food, "base-b"},
    {Res2_Bread_Up, Food, "bread_"},
    {Res2_Meat_Up, Food, "meat_"},
    {Res2_Flour_Up, Food, "base-a"},
    {Res2_Sauce_Up, Food, "jam_"},
    {Res2_Fruit_Up, Food, "fruit_"},
    {Res2_Yogurt_Up, Food, "kem_lv"},
    {Res2_Storage1_Up, Plate, "dish2-"},
    {Res2_Storage2_Up, Plate, "dish1-"},
};

// Pan_Cream_Up is a Station here whatever its name says; code that needs the kind reads this
// column. The order of a list matters too: UpgradeOffer::AllOf keeps it, and the first of equally
// urgent offers is the one recommended.
constexpr CatalogueItem kSeafoodBuffet[] = {
    {Res3_MachineJuice_Up, Station, "base_nuoclv"},
    {Pan_Crab_Up, Pan, "lo_lv"},
    {Pan_Lobster_Up, Pan, "noilv"},
    {Pan_Cream_Up, Station, "maykemlv"},
    {Crab_Up, Food, "base_cua_lv"},
    {Crab_Vege_Up, Food, "raulv"},
    {Crab_Sauce_Up, Food, "sotlv"},
    {Lobster_Up, Food, "base_tomlv"},
    {Lobster_Lemon_Up, Food, "chanhlv"},
    {Lobster_Sauce_Up, Food, "xanhlv"},
    {Cream_Up, Food, "kemlv"},
    {Cream_Socola_Up, Food, "so_lv"},
    {Cream_Cherry_Up, Food, "che_lv"},
    {.item = Res3_Juice_Up, .kind = Food, .look = "nuoc_lv", .purchaseKey = "Res3_JuicePrice"},
    {Res3_Storage1_Up, Plate, "Dia_cua_lv"},
    {Res3_Storage2_Up, Plate, "Dia_tom_lv"},
};

constexpr CatalogueItem kBurgerQueen[] = {
    {Res4_JuiceMachine_Up, Station, "maynuoc"},
    {Res4_BurgerPan_Up, Pan, "panx"},
    {Res4_HotdogPan_Up, Pan, "ss-bepx"},
    {Res4_PotoFryer_Up, Station, "potato-machine"},
    {Res4_Juice_Up, Food, "cocnuoc"},
    {Res4_BunBurrger_Up, Food, "burger-bun"},
    {Res4_Meat_Up, Food, "meat"},
    {Res4_Tomato_Up, Food, "tomato-"},
    {Res4_VegetableB_Up, Food, "cheese"},
    {Res4_BunHot_Up, Food, "hotdog-bun"},
    {Res4_HotDog_Up, Food, "sausage"},
    {Res4_VegetableH_Up, Food, "veges-"},
    {Res4_Ketchup_Up, Food, "sauce-"},
    {Res4_Potato_Up, Food, "potato"},
    {Res4_PlateBurger_Up, Plate, "burger-dish-x"},
    {Res4_PlateHotdog_Up, Plate, "hotdog-dish-x"},
};

// Duck and bean keep their price under keys that don't follow the item's name, so each states its
// key. Renaming one would leave prices already stored under the old key unread.
constexpr CatalogueItem kRomanDeParis[] = {
    {Res5_JuiceMachine_Up, Station, "nuoc"},
    {Res5_FishPan_Up, Pan, "bep"},
    {Res5_DuckPan_Up, Pan, "chao"},
    {Res5_MacaronMachine_Up, Station, "macaron-machine"},
    {Res5_PlateDuck_Up, Plate, "dish1-"},
    {Res5_PlateFish_Up, Plate, "dish2-"},
    {Res5_Juice_Up, Food, "coc"},
    {.item = Res5_Duck_Up, .kind = Food, .look = "duck", .purchaseKey = "Res5_MeatPrice"},
    {Res5_Potatoes_Up, Food, "potatoes"},
    {.item = Res5_Bean_Up, .kind = Food, .look = "bean", .purchaseKey = "Res5_OtPrice"},
    {Res5_Fish_Up, Food, "tuna"},
    {Res5_Avocado_Up, Food, "avocado"},
    {Res5_Caviar_Up, Food, "caviar"},
    {Res5_Macaron_Up, Food, "banh-macaron"},
};

constexpr CatalogueItem kOleSpain[] = {
    {Res6_JuiceMachine_Up, Station, "maynuoc"},
    {Res6_BreadPan_Up, Pan, "Chaonuong"},
    {Res6_EggPan_Up, Pan, "Chao1"},
    {Res6_CakeMachine_Up, Station, "Lo"},
    {Res6_FoodCook_Up, Station, "Dui"},
    {Res6_PlateBread_Up, Plate, "dia2"},
    {Res6_PlateEgg_Up, Plate, "dia1"},
    {Res6_Juice_Up, Food, "cocnuoc"},
    {Res6_Egg_Up, Food, "trung"},
    {Res6_Olive_Up, Food, "olive"},
    {Res6_Tomato_Up, Food, "cachua"},
    {Res6_Bread_Up, Food, "Bread"},
    {Res6_Cheese_Up, Food, "Phomai"},
    {Res6_Meat_Up, Food, "ThitUp"},
    {Res6_Cake_Up, Food, "icream2_"},
    {Res6_kemdau_Up, Food, "BlueBerry"},
    {Res6_Socola_Up, Food, "Ocque"},
};

constexpr CatalogueItem kBrotzeit[] = {
    {Res7_JuiceMachine_Up, Station, "may"}, {Res7_MeatPan_Up, Pan, "noithit"},
    {Res7_RedCabbagePan_Up, Pan, "noicai"}, {Res7_FruitMachine_Up, Station, "qua"},
    {Res7_Owen_Up, Oven, "lonuong"},        {Res7_PlateMeat_Up, Plate, "dia"},
    {Res7_PlateToas_Up, Plate, "khay"},     {Res7_Juice_Up, Food, "coc"},
    {Res7_Meat_Up, Food, "Thit"},           {Res7_RedCabbage_Up, Food, "bapcai"},
    {Res7_Broccoli_Up, Food, "Suplo"},      {Res7_Dumplings_Up, Food, "Banhbao"},
    {Res7_Fruits_Up, Food, "diaqua"},       {Res7_Bread_Up, Food, "Brezel_up"},
    {Res7_Sausage_Up, Food, "xuxich"},      {Res7_Cheese_Up, Food, "Phomai"},
};

// The position is the restaurant's number, so the Res2 items stand second and the Res7 items
// seventh. A further restaurant needs a larger count here and in UpgradeOffer's gate table, which
// is looked up by the same number without a check.
constexpr Numbered<std::span<const CatalogueItem>, 7> kRestaurants{
    {kLoveCake, kBreakfastPlace, kSeafoodBuffet, kBurgerQueen, kRomanDeParis, kOleSpain,
     kBrotzeit}};

/// A name that was reworded after analytics had begun to use it has a second term.
std::string_view RewordedSuffix(UpgradeItem item) {
  // The first restaurant is split by item id: Donut_Up and the ids above it have the suffix, lower
  // ids have none. Renumbering items would move that border.
  if (item.restaurant == GameConstan::IDRes1) return item.id >= Donut_Up.id ? "_302" : "";
  return item.restaurant <= GameConstan::IDRes3 ? "_126" : "";
}

}  // namespace

std::string CatalogueItem::Picture(int level) const {
  // This path is built without asking the bundle, so it is never empty: the donut pan at level 2
  // gives "Donut/Up2/DonutPan".
  if (item.restaurant == GameConstan::IDRes1) return fmt::format("Donut/Up{}/{}", level, look);
  const std::string name = fmt::format("{}{}", look, level);
  return listSpriteRes.Has(name) ? listSpriteRes[name] : std::string{};
}

std::string CatalogueItem::PlainTerm() const {
  return fmt::format("Upgrade/Res{}Item{}", item.restaurant, item.id);
}

std::string CatalogueItem::NameTerm() const {
  // Item 5 of restaurant 2 is first tried as "Upgrade/Res2Item5_126", and falls back to
  // "Upgrade/Res2Item5" if that term does not exist. With an empty suffix both are the same term.
  const std::string reworded = PlainTerm().append(RewordedSuffix(item));
  return I18nManager::CheckTermExist(reworded) ? reworded : PlainTerm();
}

std::span<const CatalogueItem> UpgradeCatalogue(int restaurant) {
  // A number outside the table gives an empty span, so a caller's loop simply does nothing.
  return kRestaurants.Has(restaurant) ? kRestaurants[restaurant] : std::span<const CatalogueItem>{};
}

}  // namespace game
