/*
 * Pauses and resumes play, clears per-level state and applies boosts, all by writing the shared
 * GameSetting globals. Where something else has to react, the state is changed first and a signal
 * is sent afterwards, so handlers already see the new values. No single reset here covers every
 * counter and flag.
 */
#include "game/core/setting/LevelPlay.h"

#include "engine/text/Localisation.h"
#include "game/core/CoreSignals.h"
#include "game/core/GameConstan.h"
#include "game/core/KitchenValue.h"
#include "game/core/setting/Boosts.h"
#include "game/core/setting/LevelState.h"
#include "game/core/setting/Navigation.h"
#include "game/core/setting/Stage.h"
#include "game/data/save/DataManager.h"

namespace game::GameSetting {
namespace {

constexpr std::pair<LEVEL_TYPE, std::string_view> kGoalTerms[] = {
    {LEVEL_TYPE::COIN, "Levscreen5"},      {LEVEL_TYPE::LIKE, "Levscreen3"},
    {LEVEL_TYPE::DISH, "Levscreen6"},      {LEVEL_TYPE::NO_BURN, "Levscreen9"},
    {LEVEL_TYPE::NO_RECYLE, "Levscreen7"}, {LEVEL_TYPE::NO_CUSTOMER_LEAVE, "Levscreen8"},
};

void SetPaused(bool paused) {
  // Stores the new state and leaves if nothing changed, so a repeated pause sends no second round
  // of signals.
  if (std::exchange(isOnPause, paused) == paused) return;
  // Loops over a copy, because a handler that spawns or removes customers would otherwise
  // invalidate the iterators.
  for (const Ref<CustomerObject>& customer : std::vector{LstCustomerCreate}) {
    if (customer) Signals().customerPaused(*customer, paused);
  }
}

void SpendIf(bool chosen, BOOST_TYPE boost) {
  if (!chosen) return;
  DataManager::GetInstance().GetDataCurrency().AddBooster(boost, -1);
  Signals().boostUsed(BoostNumber(boost));
}

}  // namespace

void OnPauseGame() { SetPaused(true); }

void UnPauseGame() { SetPaused(false); }

void DestroyAllCus() {
  // The shared list is emptied before the first signal, so handlers find it empty and cannot
  // disturb this loop.
  for (const Ref<CustomerObject>& customer : std::exchange(LstCustomerCreate, {})) {
    if (customer) Signals().customerCleared(*customer);
  }
}

void ResetGP() {
  isGamewin = isGameLose = isNeedTimer = isNeedCus = false;
  ResetAddScoreBoost();
}

void ResetAddScoreBoost() {
  isUseBoost = {};
  numUseBoost = 0;
  // ResetDataGameplay clears isItemFire but not this flag, which therefore survives a reset of the
  // counters alone.
  BurnDaily = false;
}

void ResetDataGameplay() {
  isHungry = isItemFire = isItemRecebin = false;
  Current_Coins = Current_Dishes = Current_Likes = Coins_Combo = Coins_Tip = Coin_New_DW = 0;
}

void ResetCountUsingBoost() {
  Count_NMC = Count_NMT = Count_2nd = Count_FastService = Count_Pacitence = 0;
}

// The chosen flags stay set after spending, so each further call takes another of each.
void OnUseBoostLevelscreen() {
  SpendIf(isNofire, BOOST_TYPE::BOOST1);
  SpendIf(isUsingFaskcook, BOOST_TYPE::BOOST6);
  SpendIf(isDoubleCoin, BOOST_TYPE::BOOST3);
  SpendIf(useBoost11, BOOST_TYPE::BOOST11);
}

void UsingBoostCook() {
  isUsingFaskcook = true;
  if (IDRestaurant <= GameConstan::IDRes5) {  // The later ones rely on their clocks alone.
    for (const KitchenValue* value : KitchenValue::Of(IDRestaurant)) {
      if (value->kind == KitchenValue::Kind::CookTime) {
        value->Set(valueBoost[BoostNumber(BOOST_TYPE::BOOST6)]);
      }
    }
  }
  // Sent for every restaurant, including those whose kitchen values were left alone above.
  Signals().fastCookingApplied();
}

std::string OnGetGoalDescription(LEVEL_TYPE type) {
  for (const auto& [goal, term] : kGoalTerms) {
    if (goal == type) return Localisation::Translate(term);
  }
  return {};
}

}  // namespace game::GameSetting
