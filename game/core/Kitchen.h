/*
 * Ties the kitchen's numbers to the upgrades that change them, with one constant for each time or
 * price. Where food can burn, its cook time and burn time name the same item, so that one upgrade
 * drives both; each price has an item of its own. The constants are inline, so all source files
 * that include them share one object for each. A new entry needs the right kind, the right item
 * and a preference name that no other entry uses, since two entries with one name would share one
 * preference.
 */
#pragma once

#include "game/core/KitchenValue.h"
#include "game/core/RunValue.h"

/// The cook times, burn times and ingredient prices of the seven restaurants. Each names the item
/// whose upgrades set it and the preference that mirrors it.
namespace game::Common {

// Love Cake
inline const CookTime TimeCookDonut_Juice{GameSetting::DonutMachine_Juice_Up,
                                          "TimeCookDonut_Juice"};
// Depends on the pan, not on the donut: `Donut_Up` belongs to the price further down. The keys of
// this restaurant carry no `Res1_` prefix.
inline const CookTime TimeCookDonut{GameSetting::Pan_Donut_Up, "TimeCookDonut"};
// Has to name the same item as the cook time above. With another item, a pan upgrade would change
// when the donut is done but not when it burns.
inline const BurnTime TimeBurntDonut{GameSetting::Pan_Donut_Up, "TimeBurntDonut"};
// The drink has two separate upgrades: `DonutMachine_Juice_Up` sets how long it takes, and this
// one what it is worth.
inline const FoodPrice DonutJuice_Price{GameSetting::DonutJuice_Up, "DonutJuice_Price"};
inline const FoodPrice Donut_Price{GameSetting::Donut_Up, "Donut_Price"};
inline const FoodPrice Socola_Price{GameSetting::Socola_Up, "Socola_Price"};
inline const FoodPrice Hat1_Price{GameSetting::Hat1_Up, "Hat1_Price"};
inline const FoodPrice Kemdau_Price{GameSetting::Kemdau_Up, "Kemdau_Price"};
inline const FoodPrice Hat2_Price{GameSetting::Hat2_Up, "Hat2_Price"};
// Unlike its neighbours this is a plain number that code may write, hence a reference without
// const. It starts at 0 and names neither an upgrade item nor a preference.
inline int& Res1_JuiceMachineSlot = RunValue(0);

// The Breakfast Place
inline const CookTime Res2_TimeCookJuice{GameSetting::Res2_Machine_Juice_Up, "Res2_TimeCookJuice"};
// Egg and flour have a pan item each, so an upgrade of one pan leaves the other's two times alone.
inline const CookTime Res2_TimeCookEgg{GameSetting::Pan_Egg_Up, "Res2_TimeCookEgg"};
inline const BurnTime Res2_TimeBurntEgg{GameSetting::Pan_Egg_Up, "Res2_TimeBurntEgg"};
inline const CookTime Res2_TimeCookFlour{GameSetting::Pan_Flour_Up, "Res2_TimeCookFlour"};
inline const BurnTime Res2_TimeBurntFlour{GameSetting::Pan_Flour_Up, "Res2_TimeBurntFlour"};
// Set by the yogurt machine's item, though the constant and its key speak of bread.
// `Res2_Bread_Up` sets the bread's price and has no part in this time.
inline const CookTime Res2_TimeCookBread{GameSetting::Res2_MachineYogurt_Up, "Res2_TimeCookBread"};
// The names in this group put `Price` before the ingredient, where most later ones put it last.
// The key follows the same order, so a renamed constant would no longer match its preference.
inline const FoodPrice Res2_PriceJuice{GameSetting::Res2_Juice_Up, "Res2_PriceJuice"};
inline const FoodPrice Res2_PriceEgg{GameSetting::Res2_Egg_Up, "Res2_PriceEgg"};
inline const FoodPrice Res2_PriceBread{GameSetting::Res2_Bread_Up, "Res2_PriceBread"};
inline const FoodPrice Res2_PriceMeat{GameSetting::Res2_Meat_Up, "Res2_PriceMeat"};
inline const FoodPrice Res2_PriceFlour{GameSetting::Res2_Flour_Up, "Res2_PriceFlour"};
inline const FoodPrice Res2_PriceSauce{GameSetting::Res2_Sauce_Up, "Res2_PriceSauce"};
inline const FoodPrice Res2_PriceFruit{GameSetting::Res2_Fruit_Up, "Res2_PriceFruit"};
inline const FoodPrice Res2_PriceYogurt{GameSetting::Res2_Yogurt_Up, "Res2_PriceYogurt"};

// Seafood Buffet
inline const CookTime Res3_TimeCookJuice{GameSetting::Res3_MachineJuice_Up, "Res3_TimeCookJuice"};
// Crab and lobster each have a pan with a cook time and a burn time; the juice and the cream have
// a cook time alone.
inline const CookTime Res3_TimeCookCrab{GameSetting::Pan_Crab_Up, "Res3_TimeCookCrab"};
inline const BurnTime Res3_TimeBurntCrab{GameSetting::Pan_Crab_Up, "Res3_TimeBurntCrab"};
inline const CookTime Res3_TimeCookLobster{GameSetting::Pan_Lobster_Up, "Res3_TimeCookLobster"};
inline const BurnTime Res3_TimeBurntLobster{GameSetting::Pan_Lobster_Up, "Res3_TimeBurntLobster"};
// `Pan_` in an item's name doesn't mean that the food burns. What tells is a `BurnTime` entry, and
// the cream has none.
inline const CookTime Res3_TimeCookCream{GameSetting::Pan_Cream_Up, "Res3_TimeCookCream"};
inline const FoodPrice Res3_CrabPrice{GameSetting::Crab_Up, "Res3_CrabPrice"};
inline const FoodPrice Res3_CrabVegePrice{GameSetting::Crab_Vege_Up, "Res3_CrabVegePrice"};
// The crab's sauce and the lobster's are priced from different items, so an upgrade of one leaves
// the other as it was.
inline const FoodPrice Res3_CrabSaucePrice{GameSetting::Crab_Sauce_Up, "Res3_CrabSaucePrice"};
inline const FoodPrice Res3_LobsterPrice{GameSetting::Lobster_Up, "Res3_LobsterPrice"};
inline const FoodPrice Res3_LemonPrice{GameSetting::Lobster_Lemon_Up, "Res3_LemonPrice"};
inline const FoodPrice Res3_LobsterSaucePrice{GameSetting::Lobster_Sauce_Up,
                                              "Res3_LobsterSaucePrice"};
inline const FoodPrice Res3_CreamPrice{GameSetting::Cream_Up, "Res3_CreamPrice"};
inline const FoodPrice Res3_SocolaPrice{GameSetting::Cream_Socola_Up, "Res3_SocolaPrice"};
inline const FoodPrice Res3_CherryPrice{GameSetting::Cream_Cherry_Up, "Res3_CherryPrice"};
// The key puts `Price` before `Juice`, the other way round from the constant, so a search for one
// doesn't find the other.
inline const FoodPrice Res3_JuicePrice{GameSetting::Res3_Juice_Up, "Res3_PriceJuice"};

// Burger Queen
inline const CookTime Res4_TimeCookCoffee{GameSetting::Res4_JuiceMachine_Up, "Res4_TimeCookCoffee"};
// The pan sets both burger times, while the price of a burger is spread over the bun, meat, tomato
// and vegetable entries below, each with its own upgrade.
inline const CookTime Res4_TimeCookBurger{GameSetting::Res4_BurgerPan_Up, "Res4_TimeCookBurger"};
inline const BurnTime Res4_TimeBurntBurger{GameSetting::Res4_BurgerPan_Up, "Res4_TimeBurntBurger"};
inline const CookTime Res4_TimeCookHotdog{GameSetting::Res4_HotdogPan_Up, "Res4_TimeCookHotdog"};
inline const BurnTime Res4_TimeBurntHotdog{GameSetting::Res4_HotdogPan_Up, "Res4_TimeBurntHotdog"};
// The fryer has no burn time, unlike the two pans above.
inline const CookTime Res4_TimeCookPotato{GameSetting::Res4_PotoFryer_Up, "Res4_TimeCookPotato"};
inline const FoodPrice Res4_CoffeePrice{GameSetting::Res4_Juice_Up, "Res4_CoffeePrice"};
inline const FoodPrice Res4_BunBurgerPrice{GameSetting::Res4_BunBurrger_Up, "Res4_BunBurgerPrice"};
inline const FoodPrice Res4_MeatPrice{GameSetting::Res4_Meat_Up, "Res4_MeatPrice"};
inline const FoodPrice Res4_TomatoPrice{GameSetting::Res4_Tomato_Up, "Res4_TomatoPrice"};
// `VegeB` and `VegeH` are separate ingredients with separate items; upgrading one doesn't change
// the other's price.
inline const FoodPrice Res4_VegeB_Price{GameSetting::Res4_VegetableB_Up, "Res4_VegeB_Price"};
inline const FoodPrice Res4_BunHotdogPrice{GameSetting::Res4_BunHot_Up, "Res4_BunHotdogPrice"};
inline const FoodPrice Res4_HotdogPrice{GameSetting::Res4_HotDog_Up, "Res4_HotdogPrice"};
inline const FoodPrice Res4_VegeH_Price{GameSetting::Res4_VegetableH_Up, "Res4_VegeH_Price"};
// The constant and its key say `Tuong`, but the item is `Res4_Ketchup_Up`: look for both words
// when tracing this price.
inline const FoodPrice Res4_TuongPrice{GameSetting::Res4_Ketchup_Up, "Res4_TuongPrice"};
inline const FoodPrice Res4_PotatoPrice{GameSetting::Res4_Potato_Up, "Res4_PotatoPrice"};

// Roman de Paris
inline const CookTime Res5_TimeCookJuice{GameSetting::Res5_JuiceMachine_Up, "Res5_TimeCookJuice"};
// Fish and duck follow the rule of the other pans: the cook time and the burn time of each share
// one item.
inline const CookTime Res5_TimeCookFish{GameSetting::Res5_FishPan_Up, "Res5_TimeCookFish"};
inline const BurnTime Res5_TimeBurntFish{GameSetting::Res5_FishPan_Up, "Res5_TimeBurntFish"};
inline const CookTime Res5_TimeCookDuck{GameSetting::Res5_DuckPan_Up, "Res5_TimeCookDuck"};
inline const BurnTime Res5_TimeBurntDuck{GameSetting::Res5_DuckPan_Up, "Res5_TimeBurntDuck"};
// The machine's item sets this time and `Res5_Macaron_Up` the price, so the two are upgraded
// apart.
inline const CookTime Res5_TimeCookMacaron{GameSetting::Res5_MacaronMachine_Up,
                                           "Res5_TimeCookMacaron"};
inline const FoodPrice Res5_JuicePrice{GameSetting::Res5_Juice_Up, "Res5_JuicePrice"};
inline const FoodPrice Res5_DuckPrice{GameSetting::Res5_Duck_Up, "Res5_DuckPrice"};
inline const FoodPrice Res5_PotatoesPrice{GameSetting::Res5_Potatoes_Up, "Res5_PotatoesPrice"};
// The key has no `Res5_` prefix, unlike the others of this restaurant. It is still unique in the
// table, and a new entry must not take it.
inline const FoodPrice Res5_BeanPrice{GameSetting::Res5_Bean_Up, "BeanPrice"};
inline const FoodPrice Res5_FishPrice{GameSetting::Res5_Fish_Up, "Res5_FishPrice"};
inline const FoodPrice Res5_AvocadoPrice{GameSetting::Res5_Avocado_Up, "Res5_AvocadoPrice"};
inline const FoodPrice Res5_Caviar_Price{GameSetting::Res5_Caviar_Up, "Res5_Caviar_Price"};
inline const FoodPrice Res5_MacaronPrice{GameSetting::Res5_Macaron_Up, "Res5_MacaronPrice"};

// Ole' Spain
inline const CookTime Res6_TimeCookJuice{GameSetting::Res6_JuiceMachine_Up, "Res6_TimeCookJuice"};
// Bread is made in a pan here and has a burn time, while the bread of the seventh restaurant has a
// cook time alone.
inline const CookTime Res6_TimeCookBread{GameSetting::Res6_BreadPan_Up, "Res6_TimeCookBread"};
inline const BurnTime Res6_TimeBurntBread{GameSetting::Res6_BreadPan_Up, "Res6_TimeBurntBread"};
inline const CookTime Res6_TimeCookEgg{GameSetting::Res6_EggPan_Up, "Res6_TimeCookEgg"};
inline const BurnTime Res6_TimeBurntEgg{GameSetting::Res6_EggPan_Up, "Res6_TimeBurntEgg"};
inline const CookTime Res6_TimeCookCake{GameSetting::Res6_CakeMachine_Up, "Res6_TimeCookCake"};
// No price below bears the name `Food`: this time stands on its own item, `Res6_FoodCook_Up`.
inline const CookTime Res6_TimeCookFood{GameSetting::Res6_FoodCook_Up, "Res6_TimeCookFood"};
inline const FoodPrice Res6_JuicePrice{GameSetting::Res6_Juice_Up, "Res6_JuicePrice"};
inline const FoodPrice Res6_EggPrice{GameSetting::Res6_Egg_Up, "Res6_EggPrice"};
inline const FoodPrice Res6_OlivePrice{GameSetting::Res6_Olive_Up, "Res6_OlivePrice"};
// Ingredients that share a name across restaurants share nothing else: `Res4_Tomato_Up` has no
// effect on this price.
inline const FoodPrice Res6_TomatoPrice{GameSetting::Res6_Tomato_Up, "Res6_TomatoPrice"};
inline const FoodPrice Res6_BreadPrice{GameSetting::Res6_Bread_Up, "Res6_BreadPrice"};
inline const FoodPrice Res6_CheesePrice{GameSetting::Res6_Cheese_Up, "Res6_CheesePrice"};
inline const FoodPrice Res6_MeatPrice{GameSetting::Res6_Meat_Up, "Res6_MeatPrice"};
inline const FoodPrice Res6_CakePrice{GameSetting::Res6_Cake_Up, "Res6_CakePrice"};
inline const FoodPrice Res6_KemdauPrice{GameSetting::Res6_kemdau_Up, "Res6_KemdauPrice"};
// A different item from Love Cake's `Socola_Up` and the seafood restaurant's `Cream_Socola_Up`, so
// the three prices rise separately.
inline const FoodPrice Res6_SocolaPrice{GameSetting::Res6_Socola_Up, "Res6_SocolaPrice"};

// Brotzeit German
inline const CookTime Res7_TimeCookJuice{GameSetting::Res7_JuiceMachine_Up, "Res7_TimeCookJuice"};
// Meat and red cabbage are the two foods here with a burn time; juice, fruit and bread have none.
inline const CookTime Res7_TimeCookMeat{GameSetting::Res7_MeatPan_Up, "Res7_TimeCookMeat"};
inline const BurnTime Res7_TimeBurntMeat{GameSetting::Res7_MeatPan_Up, "Res7_TimeBurntMeat"};
inline const CookTime Res7_TimeCookRedCabbage{GameSetting::Res7_RedCabbagePan_Up,
                                              "Res7_TimeCookRedCabbage"};
inline const BurnTime Res7_TimeBurntRedCabbage{GameSetting::Res7_RedCabbagePan_Up,
                                               "Res7_TimeBurntRedCabbage"};
inline const CookTime Res7_TimeCookFruit{GameSetting::Res7_FruitMachine_Up, "Res7_TimeCookFruit"};
// The item is spelled `Owen`, and the bread's price hangs on `Res7_Bread_Up` instead.
inline const CookTime Res7_TimeCookBread{GameSetting::Res7_Owen_Up, "Res7_TimeCookBread"};
inline const FoodPrice Res7_JuicePrice{GameSetting::Res7_Juice_Up, "Res7_JuicePrice"};
inline const FoodPrice Res7_MeatPrice{GameSetting::Res7_Meat_Up, "Res7_MeatPrice"};
inline const FoodPrice Res7_RedCabbagePrice{GameSetting::Res7_RedCabbage_Up,
                                            "Res7_RedCabbagePrice"};
// Has a price but no cook time in this table, as do the dumplings, the sausage and the cheese.
inline const FoodPrice Res7_BroccoliPrice{GameSetting::Res7_Broccoli_Up, "Res7_BroccoliPrice"};
inline const FoodPrice Res7_DumplingsPrice{GameSetting::Res7_Dumplings_Up, "Res7_DumplingsPrice"};
inline const FoodPrice Res7_FruitPrice{GameSetting::Res7_Fruits_Up, "Res7_FruitPrice"};
inline const FoodPrice Res7_BreadPrice{GameSetting::Res7_Bread_Up, "Res7_BreadPrice"};
inline const FoodPrice Res7_SausagePrice{GameSetting::Res7_Sausage_Up, "Res7_SausagePrice"};
inline const FoodPrice Res7_CheesePrice{GameSetting::Res7_Cheese_Up, "Res7_CheesePrice"};

}  // namespace game::Common
