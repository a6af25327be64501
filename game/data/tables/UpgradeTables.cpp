/*
 * Reads the upgrade, boost, cupcake and combo tables and hands their numbers to the game. Upgrade
 * tables are read per restaurant on first ask and kept in upgradeTables; the three getters look
 * rows up through FindUpgrade and, when there is no such row, repeat the last value they found,
 * whichever item it was for. The loaders of boosts, cupcakes and combos copy rows into shared
 * settings, and leave those as they were when the read gives nothing.
 */
#include "engine/storage/Prefs.h"
#include "game/core/Common.h"
#include "game/core/GameConstan.h"
#include "game/core/Kitchen.h"
#include "game/core/setting/Boosts.h"
#include "game/core/setting/Navigation.h"
#include "game/core/setting/Rewards.h"
#include "game/data/tables/ConnectDB.h"
#include "game/data/tables/TableFile.h"

namespace game::ConnectDB {
namespace {

using namespace GameSetting;

constexpr int kHeartRefillRow = 13;

auto& upgradeTables = RunValue<RowsById<UpgradeTable>>();
auto& lastCookingTime = RunValue<CookingTime>();
int& lastPrice = RunValue(0);
int& lastSlots = RunValue(0);

// Looks in the table of the restaurant in IDRestaurant. Ranks count from 1, so rank 3 is
// levels[2]; rank 0, a rank past the last row or an item without levels gives null.
const TableUpgrade* FindUpgrade(int id, int rank) {
  const auto* levels = FindRow(SetUpgradeRest(IDRestaurant), id);
  return levels && rank >= 1 && rank <= std::ssize(*levels) ? &(*levels)[rank - 1] : nullptr;
}

/// An item bought up to a level without a row would cook and sell like the item asked before it.
void RequireEveryLevel(const UpgradeTable& table) {
  HasAtLeast(1)(table);
  for (const auto& [item, levels] : table) HasAtLeast(Common::MaxUpgrade)(levels);
}

bool HasFractionalEffect(BOOST_TYPE boost) {
  using enum BOOST_TYPE;
  return boost == BOOST6 || boost == BOOST11 || boost == BOOST12;
}

Numbered<int, 6> CollectorLevels(const TableCupcakeUp& row) {
  return {row.Up1, row.Up2, row.Up3, row.Up4, row.Up5, row.Up6};
}

}  // namespace

const UpgradeTable& SetUpgradeRest(int idRest) {
  // An entry already there is left alone, so the read is tried only on the first ask for an id. An
  // id outside IDRes1 to IDRes9 keeps an empty table.
  const auto [entry, isNew] = upgradeTables.try_emplace(idRest);
  if (isNew && idRest >= GameConstan::IDRes1 && idRest <= GameConstan::IDRes9) {
    ReadOnce(entry->second, fmt::format("Upgrade{}", idRest), RequireEveryLevel);
  }
  return entry->second;
}

CookingTime GetCookingTime(int id, int rank) {
  if (const TableUpgrade* row = FindUpgrade(id, rank)) {
    lastCookingTime = {.cook = static_cast<float>(row->Index), .burn = row->TimeBurn};
  }
  return lastCookingTime;
}

int GetPriceFood(int id, int rank) {
  if (const TableUpgrade* row = FindUpgrade(id, rank)) lastPrice = row->Index;
  return lastPrice;
}

int GetSlotMachine(int id, int rank) {
  if (const TableUpgrade* row = FindUpgrade(id, rank)) lastSlots = row->Slot;
  return lastSlots;
}

void LoadPriceFood() {
  Common::TimeCookDonut.Reload();
  Common::TimeBurntDonut.Reload();
  Common::TimeCookDonut_Juice.Reload();
  Common::DonutJuice_Price.Reload();
  Common::Donut_Price.Reload();
  Common::Kemdau_Price.Reload();
  Common::Res1_JuiceMachineSlot =
      GetSlotMachine(DonutMachine_Juice_Up.id, DonutMachine_Juice_Up.Level());
  engine::Prefs::SetInt("Res1_JuiceMachineSlot", Common::Res1_JuiceMachineSlot);
}

void LoadInfoBosster() {
  const auto rows = ReadTable<RowsById<TableBoostShop>>("BoostShop");
  if (!rows) return;
  for (const auto& [number, row] : *rows) {
    if (number == kHeartRefillRow) priceBuyHeart = row.PriceBoost;
    // Row 13's price is taken before this check, so it counts even if PriceBoost has no place for
    // 13.
    if (!PriceBoost.Has(number)) continue;
    PriceBoost[number] = row.PriceBoost;
    lvUnlockBoost[number] = row.LevelUnlock;
    valueBoost[number] = HasFractionalEffect(BoostOfNumber(number)) ? row.Infor : row.BonusX3;
    BonusX3Boost[number] = row.BonusX3;
    QuantityBoost[number] = row.Quantity;
  }
}

void LoadUpdateCupcake() {
  // Both rows are asked for up front because the at() calls below count on them.
  const auto rows = ReadTable<RowsById<TableCupcakeUp>>("CupcakeUp", HasRows(1, 2));
  if (!rows) return;
  IndextCup = CollectorLevels(rows->at(1));
  TimeCupcake = rows->at(1).BuyTime;
  PriceCup = CollectorLevels(rows->at(2));
  priceTimeCupcake = rows->at(2).BuyTime;
}

void LoadCoinCombo() {
  if (const auto row = ReadTable<TableCoinCombo>("CoinCombo")) {
    CoinCombo = {row->Combo3, row->Combo4, row->Combo5, row->Combo6, row->Combo7, row->Combo8};
  }
}

}  // namespace game::ConnectDB
