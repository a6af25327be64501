/*
 * Works out what a served dish is worth from constant menus, one per restaurant, in which a dish's
 * place gives its id. FindDish turns a restaurant and a dish id into a row, or into an empty one
 * that earns nothing, so its callers need no checks of their own. The rows point at ingredient
 * prices instead of holding them, and the price is summed anew on each call. Reloading goes
 * through the kitchen's values and leaves the menus as they are.
 */
#include "game/core/Common.h"

#include <span>

#include "game/core/Engine.h"
#include "game/core/Kitchen.h"
#include "game/core/setting/LevelState.h"
#include "game/core/setting/Navigation.h"
#include "game/data/save/DataManager.h"

namespace game::Common {
namespace {

struct Dish {
  int tip = 0;
  int achievement = 0;  ///< The one that serving it advances; 0 for none.
  // Filled from the front; a slot that a row leaves out is null, and GetPrice skips it. A dish
  // with a fifth ingredient needs a larger array.
  std::array<const FoodPrice*, 4> ingredients{};
};

// Each menu lists its dishes from id 1.

constexpr Dish kLoveCake[] = {
    {1, 9, {&DonutJuice_Price}},
    {1, 9, {&Donut_Price}},
    {2, 9, {&Donut_Price, &Socola_Price}},
    {2, 9, {&Donut_Price, &Kemdau_Price}},
    {3, 9, {&Donut_Price, &Socola_Price, &Hat1_Price}},
    {3, 9, {&Donut_Price, &Kemdau_Price, &Hat2_Price}},
    {2, 0, {}},
    {2, 0, {}},
};

constexpr Dish kTheBreakfastPlace[] = {
    {1, 0, {&Res2_PriceJuice}},
    {1, 15, {&Res2_PriceEgg}},
    {2, 15, {&Res2_PriceEgg, &Res2_PriceBread}},
    {2, 15, {&Res2_PriceEgg, &Res2_PriceMeat}},
    {3, 15, {&Res2_PriceEgg, &Res2_PriceMeat, &Res2_PriceBread}},
    {1, 14, {&Res2_PriceFlour}},
    {2, 14, {&Res2_PriceFlour, &Res2_PriceSauce}},
    {1, 14, {&Res2_PriceFlour, &Res2_PriceFruit}},
    {3, 14, {&Res2_PriceFlour, &Res2_PriceSauce, &Res2_PriceFruit}},
    {1, 0, {&Res2_PriceYogurt}},
    {2, 0, {}},
};

constexpr Dish kSeafoodBuffet[] = {
    {1, 0, {&Res3_JuicePrice}},
    {1, 12, {&Res3_CrabPrice}},
    {2, 12, {&Res3_CrabPrice, &Res3_CrabVegePrice}},
    {2, 12, {&Res3_CrabPrice, &Res3_CrabSaucePrice}},
    {3, 12, {&Res3_CrabPrice, &Res3_CrabVegePrice, &Res3_CrabSaucePrice}},
    {1, 11, {&Res3_LobsterPrice}},
    {2, 11, {&Res3_LobsterPrice, &Res3_LemonPrice}},
    {2, 11, {&Res3_LobsterPrice, &Res3_LobsterSaucePrice}},
    {3, 11, {&Res3_LobsterPrice, &Res3_LobsterSaucePrice, &Res3_LemonPrice}},
    {1, 0, {&Res3_CreamPrice}},
    {2, 0, {&Res3_CreamPrice, &Res3_SocolaPrice}},
    {2, 0, {&Res3_CreamPrice, &Res3_CherryPrice}},
};

// Dishes 2 to 5 advance achievement 25 and dishes 6 to 9 advance 26. A row inserted or moved here
// renumbers the dishes after it, and their ids then find another price and tip.
constexpr Dish kBurgerQueen[] = {
    {1, 0, {&Res4_CoffeePrice}},
    {2, 25, {&Res4_BunBurgerPrice, &Res4_MeatPrice}},
    {3, 25, {&Res4_BunBurgerPrice, &Res4_MeatPrice, &Res4_VegeB_Price}},
    {3, 25, {&Res4_BunBurgerPrice, &Res4_MeatPrice, &Res4_TomatoPrice}},
    {4, 25, {&Res4_BunBurgerPrice, &Res4_MeatPrice, &Res4_VegeB_Price, &Res4_TomatoPrice}},
    {2, 26, {&Res4_BunHotdogPrice, &Res4_HotdogPrice}},
    {3, 26, {&Res4_BunHotdogPrice, &Res4_HotdogPrice, &Res4_VegeH_Price}},
    {3, 26, {&Res4_BunHotdogPrice, &Res4_HotdogPrice, &Res4_TuongPrice}},
    {4, 26, {&Res4_BunHotdogPrice, &Res4_HotdogPrice, &Res4_VegeH_Price, &Res4_TuongPrice}},
    {1, 0, {&Res4_PotatoPrice}},
};

constexpr Dish kRomanDeParis[] = {
    {1, 0, {&Res5_JuicePrice}},
    {1, 28, {&Res5_DuckPrice}},
    {2, 28, {&Res5_DuckPrice, &Res5_PotatoesPrice}},
    {2, 28, {&Res5_DuckPrice, &Res5_BeanPrice}},
    {3, 28, {&Res5_DuckPrice, &Res5_PotatoesPrice, &Res5_BeanPrice}},
    {1, 29, {&Res5_FishPrice}},
    {2, 29, {&Res5_FishPrice, &Res5_AvocadoPrice}},
    {2, 29, {&Res5_FishPrice, &Res5_Caviar_Price}},
    {3, 29, {&Res5_FishPrice, &Res5_AvocadoPrice, &Res5_Caviar_Price}},
    {1, 0, {&Res5_MacaronPrice}},
};

constexpr Dish kOleSpain[] = {
    {1, 0, {&Res6_JuicePrice}},
    {1, 31, {&Res6_BreadPrice}},
    {2, 31, {&Res6_BreadPrice, &Res6_CheesePrice}},
    {2, 31, {&Res6_BreadPrice, &Res6_MeatPrice}},
    {3, 31, {&Res6_BreadPrice, &Res6_CheesePrice, &Res6_MeatPrice}},
    {1, 32, {&Res6_EggPrice}},
    {2, 32, {&Res6_EggPrice, &Res6_OlivePrice}},
    {2, 32, {&Res6_EggPrice, &Res6_TomatoPrice}},
    {3, 32, {&Res6_EggPrice, &Res6_OlivePrice, &Res6_TomatoPrice}},
    {1, 0, {&Res6_CakePrice}},
    {2, 0, {&Res6_CakePrice, &Res6_KemdauPrice}},
    {2, 0, {&Res6_CakePrice, &Res6_SocolaPrice}},
};

constexpr Dish kBrotzeitGerman[] = {
    {1, 0, {&Res7_JuicePrice}},
    {1, 34, {&Res7_FruitPrice}},
    {1, 34, {&Res7_MeatPrice}},
    {2, 34, {&Res7_RedCabbagePrice, &Res7_MeatPrice}},
    {2, 34, {&Res7_MeatPrice, &Res7_BroccoliPrice}},
    {3, 34, {&Res7_RedCabbagePrice, &Res7_MeatPrice, &Res7_BroccoliPrice}},
    {2, 34, {&Res7_MeatPrice, &Res7_DumplingsPrice}},
    {3, 34, {&Res7_RedCabbagePrice, &Res7_MeatPrice, &Res7_DumplingsPrice}},
    {3, 34, {&Res7_MeatPrice, &Res7_BroccoliPrice, &Res7_DumplingsPrice}},
    {4, 34, {&Res7_RedCabbagePrice, &Res7_MeatPrice, &Res7_BroccoliPrice, &Res7_DumplingsPrice}},
    {1, 35, {&Res7_BreadPrice}},
    {2, 35, {&Res7_SausagePrice, &Res7_BreadPrice}},
    {2, 35, {&Res7_BreadPrice, &Res7_CheesePrice}},
};

// The third world's restaurants have only their tips so far.
constexpr Dish kEighth[] = {{1}, {2}, {3}, {3}, {3}, {2}, {3}, {3},
                            {3}, {2}, {3}, {3}, {3}, {1}, {1}, {1}};
// A row such as {3} sets the tip alone: its achievement is 0 and its ingredients are null, so
// GetPrice gives 0 for dishes 1 to 19 here.
constexpr Dish kNinth[] = {{1}, {1}, {2}, {2}, {2}, {3}, {3}, {3}, {1}, {2},
                           {2}, {2}, {3}, {3}, {3}, {1}, {1}, {1}, {1}};

// The order decides which restaurant id finds which menu, so a new one goes at the end and the 9
// grows with it. Spans let menus of different lengths share one table.
constexpr Numbered<std::span<const Dish>, 9> kMenus{
    kLoveCake, kTheBreakfastPlace, kSeafoodBuffet, kBurgerQueen, kRomanDeParis,
    kOleSpain, kBrotzeitGerman,    kEighth,        kNinth};

/// One that is worth nothing if there is no such dish.
Dish FindDish(int idRes, int idFood) {
  // The restaurant is checked first, because the size test already indexes by it. The first menu
  // has 8 rows: dish 8 reads index 7, while 0 and 9 both get the empty dish.
  if (!kMenus.Has(idRes) || idFood < 1 || idFood > std::ssize(kMenus[idRes])) return {};
  return kMenus[idRes][idFood - 1];
}

}  // namespace

void LoadFoodPrice(int idRes) {
  for (const KitchenValue* value : KitchenValue::Of(idRes)) value->Reload();
}

void LoadItemValues(int idRes, int idItem) {
  for (const KitchenValue* value : KitchenValue::Of(idRes)) {
    // The loop goes on after a match, so that each value tied to the item is reloaded.
    if (value->item.id == idItem) value->Reload();
  }
}

int GetPrice(int idRes, int idFood) {
  const Dish dish = FindDish(idRes, idFood);
  int price = 0;
  for (const FoodPrice* ingredient : dish.ingredients) {
    if (ingredient) price += ingredient->Get();
  }
  // Two ingredients at 3 and 4 give 7, or 14 with double coins. The doubling covers the whole sum
  // of ingredients, and GetCoinTips does not apply it to tips.
  return GameSetting::isDoubleCoin ? 2 * price : price;
}

int GetCoinTips(int idFood) { return FindDish(GameSetting::IDRestaurant, idFood).tip; }

void CheckAddScoreAchivement(int idFood) {
  // Dish 3 of the first menu adds 1 to achievement 9. Dish 7 there has 0, as an unknown dish does,
  // and nothing is counted.
  if (const int achievement = FindDish(GameSetting::IDRestaurant, idFood).achievement) {
    DataManager::GetInstance().GetDataAchievement().AddScoreAchiment(achievement, 1);
  }
}

}  // namespace game::Common
