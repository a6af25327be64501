/*
 * Copies packs, offers, gifts and exchange rates from the store's tables into the settings. Most
 * tables stay in memory after the first read, so calling their loader again only copies the same
 * rows once more; the gifts and the gem rates are cleared first and so are read anew. A row that
 * is not there leaves its settings untouched.
 */
#include "engine/base/Log.h"
#include "engine/base/Parse.h"
#include "game/core/GameConstan.h"
#include "game/core/setting/Ads.h"
#include "game/core/setting/Packs.h"
#include "game/core/setting/Tables.h"
#include "game/data/tables/ConnectDB.h"
#include "game/data/tables/TableFile.h"

namespace game::ConnectDB {
namespace {

using namespace GameSetting;

// The rows of "Shop".
constexpr Numbered<int, kGemPackCount> kGemPackRows{1, 2, 3, 4, 5, 6, 17, 18};
// Indexed from 1 by combo number, so combo 1 is row 7 and combo 6 is row 12.
constexpr Numbered<int, kComboPackCount> kComboRows{7, 8, 9, 10, 11, 12};
constexpr int kStarterPackRow = 13, kSpecialOfferRow = 14, kHelperPackRow = 15, kMegaPackRow = 16;
constexpr int kNewGemPackRow = 19, kSeasonPassRow = 20;

// Filled by `ReadOnce`, which reads a table only while its variable is empty. After a failed read
// the variable stays empty, and the next call tries again.
auto& shop = RunValue<RowsById<TableShop>>();
auto& starterKits = RunValue<RowsById<TableStarterKit>>();
auto& bundles = RunValue<RowsById<TableBundle>>();
auto& exchangeOffers = RunValue<std::vector<ItemExchanceCoinData>>();
auto& gemRates = RunValue<RowsById<TableConvertGem>>();

std::vector<int> BoostsOf(const auto& row) {
  std::vector<int> numbers;
  engine::Parse(row.IDBoost, numbers);
  return numbers;
}

// A check for `ReadTable`. The parsed lists are dropped: what matters is that an exception from
// parsing comes up here, where it makes the reader turn to the shipped table, and not later while
// settings are being copied.
constexpr auto kBoostListsParse = [](const auto& rows) {
  for (const auto& [id, row] : rows) BoostsOf(row);
};

void CopyGemPacks() {
  for (int pack = 1; pack <= kGemPackCount; ++pack) {
    // Pack numbers and rows part ways after 6: pack 7 is row 17 and pack 8 is row 18.
    const TableShop* row = FindRow(shop, kGemPackRows[pack]);
    if (!row) continue;
    GemsPack[pack] = row->Gems;
    GemsPackSales[pack] = row->Gems2;
    SavePack[pack] = row->Bonus;
    infinityHeartGemPack[pack] = row->IH;
  }
  if (const TableShop* row = FindRow(shop, kNewGemPackRow)) {
    GemsPackNew = row->Gems;
    GemsPackSalesNew = row->Gems2;
    SavePackNew = row->Bonus;
    infinityHeartGemPackNew = row->IH;
  }
}

void CopyCombos() {
  for (int combo = 1; combo <= kComboPackCount; ++combo) {
    const TableShop* row = FindRow(shop, kComboRows[combo]);
    if (!row) continue;
    GemsComboSales[combo] = row->Gems2;
    CoinsComboSales[combo] = row->Coins2;
    QuatityBoostCombo[combo] = row->AllBoost;
    lstBoostCombo[combo] = BoostsOf(*row);
    infinityHeartComboPack[combo] = row->IH;
  }
}

// Takes the sale amounts, `Gems2` and `Coins2`. All five targets are written together or, without
// the row, not at all.
void CopyOffer(int id, int& gems, int& coins, int& eachBoost, std::vector<int>& boosts, int& more) {
  const TableShop* row = FindRow(shop, id);
  if (!row) return;
  gems = row->Gems2;
  coins = row->Coins2;
  eachBoost = row->AllBoost;
  boosts = BoostsOf(*row);
  more = row->Bonus;
}

}  // namespace

void LoadDataShop() {
  ReadOnce(shop, "Shop", kBoostListsParse);
  CopyGemPacks();
  CopyCombos();
  CopyOffer(kStarterPackRow, GemStarterPack, CoinsStarterPack, QuatityBoostStarterPack,
            lstBoostStarterPack, MoreStarterPack);
  CopyOffer(kSpecialOfferRow, GemSpecialOffer, CoinSpecialOffer, QuatityBoostSpecial,
            lstBoostSpecial, MoreSpecialPack);
  CopyOffer(kMegaPackRow, GemMegaPack, CoinMegaPack, QuatityBoostMegaPack, lstBoostMegaPack,
            MoreMegaPack);
  if (const TableShop* row = FindRow(shop, kHelperPackRow)) {
    GemHelperPack = row->Gems2;
    QuatityBoostHelperPack = row->AllBoost;
  }
  // The pass takes the regular `Gems`, where the offers above take the sale amount.
  if (const TableShop* row = FindRow(shop, kSeasonPassRow)) GemsSeasonPass = row->Gems;
}

void LoadStaterKit(int idPack) {
  ReadOnce(starterKits, "StarterKit", [](const auto& rows) {
    // Both kits must be there whichever is asked for, because the rows are read once and serve
    // later calls for the other kit too.
    HasRows(1, 2)(rows);
    kBoostListsParse(rows);
  });
  const TableStarterKit* row = FindRow(starterKits, idPack);
  if (!row || !P_Name.Has(idPack)) return;
  P_Name[idPack] = row->Lable;
  P_Gem[idPack] = row->Gem;
  P_Coin[idPack] = row->Coin;
  QuantityBoostKit[idPack] = row->AllBoost;
  lstBoostStarterKit[idPack] = BoostsOf(*row);
  P_SaleOffer[idPack] = row->Offer;
  P_TimeSale[idPack] = row->Times;
}

void LoadBundle() {
  const TableBundle* row = FindRow(ReadOnce(bundles, "Bundle", kBoostListsParse), 1);
  if (!row) return;
  B1_Gem = row->Gem;
  QuatityBoostBundle = row->AllBoost;
  lstBoostBundle = BoostsOf(*row);
  Title1 = row->Lable;
}

void LoadShowSPRest() {
  const auto rows = ReadTable<RowsById<TableSPRest>>("SPRest", HasRows(1, GameConstan::IDRes9));
  if (!rows) return;
  // `at` finds each row, since the check above has demanded all of them.
  for (int id = 1; id <= GameConstan::IDRes9; ++id) SP_Res[id] = rows->at(id).Status;
}

void LoadExchanceCoin() {
  if (ReadOnce(exchangeOffers, "ExchanceCoinShop").empty()) return;
  itemExchanceCoinDatas = exchangeOffers;
  // Sorts the copy by place in the shop. Offers with the same `index` keep the order of the file.
  std::ranges::stable_sort(itemExchanceCoinDatas, {}, &ItemExchanceCoinData::index);
}

void GetWeekGiftShop() {
  // Without this, `ReadOnce` would keep the old rows. If the new read fails, the map stays empty.
  tableWeeklyGift.clear();
  ReadOnce(tableWeeklyGift, "GiftWeekly", [](const auto& rows) {
    HasNoGaps(1)(rows);
    for (const auto& [id, row] : rows) ParseRewards(row.Reward, row.Quantity);
  });
}

void GetDailyGiftShop() {
  tableDailyGift.clear();
  ReadOnce(tableDailyGift, "GiftDaily", HasNoGaps(1));
}

void LoadGemMapConvert() {
  gemRates.clear();
  ReadOnce(gemRates, "GemRestConvert", [](const auto& rows) {
    HasRows(1, GameConstan::lstIdRestaurant.back())(rows);
    for (const auto& [id, row] : rows) Require(row.Value > 0, "rates above 0");
  });
}

int GetGemRestConvert(int idRest) {
  // Loads the rates on first use, and again on each call for as long as no table could be read.
  if (gemRates.empty()) LoadGemMapConvert();
  const TableConvertGem* row = FindRow(gemRates, idRest);
  // 0 stands for a restaurant without a rate, so a caller that divides by the result must test for
  // it.
  const int value = row ? row->Value : 0;
  engine::Log::Info("Gem Res: {}VAlue: {}", idRest, value);
  return value;
}

}  // namespace game::ConnectDB
