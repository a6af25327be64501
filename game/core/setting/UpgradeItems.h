/*
 * Names each upgradable item by its restaurant and its id there, and reads its level from the save
 * when asked. The constants hold no level themselves, so a copy of one is as current as the
 * constant. An upgrade effect passes from `RequestUpgradeEffect` to `TakeUpgradeEffect` through a
 * set shared by all items, so any `UpgradeItem` with the same two numbers can take it.
 */
#pragma once

namespace game {

/// A station, an ingredient or a plate that the player can upgrade. It reads as its level.
struct UpgradeItem {
  // Ids start again at 1 in each restaurant, so neither number identifies an item alone.
  int restaurant;
  int id;  ///< Its key in the restaurant's upgrade table.

  /// The saved level: 1 until the first upgrade.
  int Level() const;
  // Each conversion looks the level up again, so a value kept in an `int` does not follow a later
  // upgrade.
  operator int() const { return Level(); }  // NOLINT(google-explicit-constructor)

  /// Asks the next level to celebrate this item's new look.
  void RequestUpgradeEffect() const;
  /// True once for each request.
  bool TakeUpgradeEffect() const;

  // Compares identity. `==` between two items would convert both to their levels, so two different
  // items at level 3 would count as equal.
  constexpr bool Is(const UpgradeItem& other) const {
    return restaurant == other.restaurant && id == other.id;
  }
};

namespace GameSetting {

// Love Cake
inline constexpr UpgradeItem DonutMachine_Juice_Up{1, 1};
// `Pan_Donut_Up + 1` is the saved level plus one, not the item with id 3.
inline constexpr UpgradeItem Pan_Donut_Up{1, 2};
inline constexpr UpgradeItem DonutJuice_Up{1, 3};
inline constexpr UpgradeItem Donut_Up{1, 4};
inline constexpr UpgradeItem Socola_Up{1, 5};
inline constexpr UpgradeItem Hat1_Up{1, 6};
inline constexpr UpgradeItem Kemdau_Up{1, 7};
// Id 7 lies between the two hats, so the second cannot be reached by adding one to the id of
// `Hat1_Up`.
inline constexpr UpgradeItem Hat2_Up{1, 8};
inline constexpr UpgradeItem Res1_Storage_Up{1, 9};

// The Breakfast Place
inline constexpr UpgradeItem Res2_Machine_Juice_Up{2, 1};
// Shares id 2 with `Pan_Donut_Up`; the restaurant number alone keeps their levels and pending
// effects apart.
inline constexpr UpgradeItem Pan_Egg_Up{2, 2};
inline constexpr UpgradeItem Pan_Flour_Up{2, 3};
inline constexpr UpgradeItem Res2_MachineYogurt_Up{2, 4};
// The juice and `Res2_Machine_Juice_Up` are separate items, so raising one leaves the level of the
// other as it was.
inline constexpr UpgradeItem Res2_Juice_Up{2, 5};
inline constexpr UpgradeItem Res2_Egg_Up{2, 6};
inline constexpr UpgradeItem Res2_Bread_Up{2, 7};
inline constexpr UpgradeItem Res2_Meat_Up{2, 8};
inline constexpr UpgradeItem Res2_Flour_Up{2, 9};
inline constexpr UpgradeItem Res2_Sauce_Up{2, 10};
inline constexpr UpgradeItem Res2_Fruit_Up{2, 11};
inline constexpr UpgradeItem Res2_Yogurt_Up{2, 12};
inline constexpr UpgradeItem Res2_Storage1_Up{2, 13};
// Two storages have two ids, 13 and 14, and so two levels, where restaurant 1 has the single id 9.
inline constexpr UpgradeItem Res2_Storage2_Up{2, 14};

// Seafood Buffet
inline constexpr UpgradeItem Res3_MachineJuice_Up{3, 1};
inline constexpr UpgradeItem Pan_Crab_Up{3, 2};
inline constexpr UpgradeItem Pan_Lobster_Up{3, 3};
// Ids 2 to 4 are the pans here, while in restaurant 2 the pans end at id 3 and id 4 is a machine.
inline constexpr UpgradeItem Pan_Cream_Up{3, 4};
inline constexpr UpgradeItem Crab_Up{3, 5};
inline constexpr UpgradeItem Crab_Vege_Up{3, 6};
inline constexpr UpgradeItem Crab_Sauce_Up{3, 7};
inline constexpr UpgradeItem Lobster_Up{3, 8};
inline constexpr UpgradeItem Lobster_Lemon_Up{3, 9};
inline constexpr UpgradeItem Lobster_Sauce_Up{3, 10};
inline constexpr UpgradeItem Cream_Up{3, 11};
inline constexpr UpgradeItem Cream_Socola_Up{3, 12};
inline constexpr UpgradeItem Cream_Cherry_Up{3, 13};
inline constexpr UpgradeItem Res3_Juice_Up{3, 14};
inline constexpr UpgradeItem Res3_Storage1_Up{3, 15};
// The ids of this restaurant run from 1 to 16 without a gap. They are also the keys of the saved
// levels, so renumbering an item would give it the level saved for another.
inline constexpr UpgradeItem Res3_Storage2_Up{3, 16};

// Burger Queen
inline constexpr UpgradeItem Res4_JuiceMachine_Up{4, 1};
inline constexpr UpgradeItem Res4_BurgerPan_Up{4, 2};
inline constexpr UpgradeItem Res4_HotdogPan_Up{4, 3};
inline constexpr UpgradeItem Res4_PotoFryer_Up{4, 4};
inline constexpr UpgradeItem Res4_Juice_Up{4, 5};
inline constexpr UpgradeItem Res4_BunBurrger_Up{4, 6};
inline constexpr UpgradeItem Res4_Meat_Up{4, 7};
inline constexpr UpgradeItem Res4_Tomato_Up{4, 8};
// Separate from `Res4_VegetableH_Up`, which has id 12 and its own level.
inline constexpr UpgradeItem Res4_VegetableB_Up{4, 9};
inline constexpr UpgradeItem Res4_BunHot_Up{4, 10};
inline constexpr UpgradeItem Res4_HotDog_Up{4, 11};
inline constexpr UpgradeItem Res4_VegetableH_Up{4, 12};
inline constexpr UpgradeItem Res4_Ketchup_Up{4, 13};
inline constexpr UpgradeItem Res4_Potato_Up{4, 14};
inline constexpr UpgradeItem Res4_PlateBurger_Up{4, 15};
// The plates close this list at 15 and 16.
inline constexpr UpgradeItem Res4_PlateHotdog_Up{4, 16};

// Roman de Paris
inline constexpr UpgradeItem Res5_JuiceMachine_Up{5, 1};
inline constexpr UpgradeItem Res5_FishPan_Up{5, 2};
inline constexpr UpgradeItem Res5_DuckPan_Up{5, 3};
inline constexpr UpgradeItem Res5_MacaronMachine_Up{5, 4};
inline constexpr UpgradeItem Res5_PlateDuck_Up{5, 5};
// The plates are 5 and 6 here, so an id does not tell the kind of item across restaurants.
inline constexpr UpgradeItem Res5_PlateFish_Up{5, 6};
inline constexpr UpgradeItem Res5_Juice_Up{5, 7};
inline constexpr UpgradeItem Res5_Duck_Up{5, 8};
inline constexpr UpgradeItem Res5_Potatoes_Up{5, 9};
inline constexpr UpgradeItem Res5_Bean_Up{5, 10};
inline constexpr UpgradeItem Res5_Fish_Up{5, 11};
inline constexpr UpgradeItem Res5_Avocado_Up{5, 12};
inline constexpr UpgradeItem Res5_Caviar_Up{5, 13};
inline constexpr UpgradeItem Res5_Macaron_Up{5, 14};

// Ole' Spain
inline constexpr UpgradeItem Res6_JuiceMachine_Up{6, 1};
inline constexpr UpgradeItem Res6_BreadPan_Up{6, 2};
inline constexpr UpgradeItem Res6_EggPan_Up{6, 3};
inline constexpr UpgradeItem Res6_CakeMachine_Up{6, 4};
// This entry takes id 5, which puts the plates at 6 and 7 rather than at 5 and 6 as in restaurant
// 5.
inline constexpr UpgradeItem Res6_FoodCook_Up{6, 5};
inline constexpr UpgradeItem Res6_PlateBread_Up{6, 6};
inline constexpr UpgradeItem Res6_PlateEgg_Up{6, 7};
inline constexpr UpgradeItem Res6_Juice_Up{6, 8};
inline constexpr UpgradeItem Res6_Egg_Up{6, 9};
inline constexpr UpgradeItem Res6_Olive_Up{6, 10};
inline constexpr UpgradeItem Res6_Tomato_Up{6, 11};
inline constexpr UpgradeItem Res6_Bread_Up{6, 12};
inline constexpr UpgradeItem Res6_Cheese_Up{6, 13};
inline constexpr UpgradeItem Res6_Meat_Up{6, 14};
inline constexpr UpgradeItem Res6_Cake_Up{6, 15};
// Not the same item as `Kemdau_Up`, which is id 7 of restaurant 1.
inline constexpr UpgradeItem Res6_kemdau_Up{6, 16};
// The highest id of all the restaurants; the lists end anywhere from 9 to 17, so a loop over ids
// needs the count of its own restaurant.
inline constexpr UpgradeItem Res6_Socola_Up{6, 17};

// Brotzeit German
inline constexpr UpgradeItem Res7_JuiceMachine_Up{7, 1};
inline constexpr UpgradeItem Res7_MeatPan_Up{7, 2};
inline constexpr UpgradeItem Res7_RedCabbagePan_Up{7, 3};
inline constexpr UpgradeItem Res7_FruitMachine_Up{7, 4};
// As in restaurant 6, id 5 comes before the plates at 6 and 7.
inline constexpr UpgradeItem Res7_Owen_Up{7, 5};
inline constexpr UpgradeItem Res7_PlateMeat_Up{7, 6};
inline constexpr UpgradeItem Res7_PlateToas_Up{7, 7};
inline constexpr UpgradeItem Res7_Juice_Up{7, 8};
inline constexpr UpgradeItem Res7_Meat_Up{7, 9};
inline constexpr UpgradeItem Res7_RedCabbage_Up{7, 10};
inline constexpr UpgradeItem Res7_Broccoli_Up{7, 11};
inline constexpr UpgradeItem Res7_Dumplings_Up{7, 12};
inline constexpr UpgradeItem Res7_Fruits_Up{7, 13};
inline constexpr UpgradeItem Res7_Bread_Up{7, 14};
inline constexpr UpgradeItem Res7_Sausage_Up{7, 15};
// An item added to the table can follow as id 17 without moving the saved levels of the others.
inline constexpr UpgradeItem Res7_Cheese_Up{7, 16};

}  // namespace GameSetting
}  // namespace game
