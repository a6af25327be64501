#include "engine/storage/Prefs.h"
#include "game/core/Engine.h"
#include "game/core/GameConstan.h"
#include "game/core/GameData.h"
#include "game/core/setting/Navigation.h"
#include "game/startup/covers/CoveredMap.h"

namespace game {
namespace {

/// The second restaurant's dishes are each shown first on the map, at the level that brings them.
int BreakfastDish(int level) {
  struct Debut {
    const char* key;
    int level;
  };
  constexpr Debut kDebuts[] = {{"key1", 4}, {"key2", 18}, {"key3", 25}};
  constexpr int kAllDishes = 5;

  int known = std::ssize(kDebuts);
  if (Prefs::HasKey(kDebuts[known - 1].key)) return Random::Range(0, kAllDishes);
  while (known > 0 && !Prefs::HasKey(kDebuts[known - 1].key)) --known;
  if (!CoveredMap::Current() || level != kDebuts[known].level) return Random::Range(0, known + 1);
  Prefs::SetInt(kDebuts[known].key, 1);
  return known + 1;
}

int BurgerDish(int level) {
  constexpr int kEarlyDishes[] = {2, 3, 6, 7};
  if (level >= 44) return Random::Range(2, 9);
  if (level >= 42) return Random::Range(2, 8);
  return kEarlyDishes[level >= 34 ? Random::Range(0, 4) : 0];
}

}  // namespace

/// Shows one of the dishes that the player has met in the current restaurant.
class RandomFoodLoading final : public Component {
  void OnStarted() override {
    int dish = 0;
    if (GameSetting::IDRestaurant == GameConstan::IDRes2)
      dish = BreakfastDish(GameData::OnGetLevel());
    if (GameSetting::IDRestaurant == GameConstan::IDRes4) dish = BurgerDish(GameData::OnGetLevel());
    ListFoodRandom[dish]->SetActive(true);
  }

  BoundList<Node> ListFoodRandom{this, "ListFoodRandom"};
};
REGISTER_COMPONENT(RandomFoodLoading);

}  // namespace game
