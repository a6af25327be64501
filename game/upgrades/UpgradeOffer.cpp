/*
 * Combines a catalogue entry, the player's stored level and the restaurant's table rows into an
 * offer, and carries out its purchase. An offer is a snapshot: For reads the level once, and Buy
 * compares it with the stored level before it takes any payment. Buy then spends, writes the
 * kitchen's figures, stores the new level and counts the purchase, in that order. AllOf,
 * AnyForSale and Recommended build on For and on the state it worked out.
 */
#include "game/upgrades/UpgradeOffer.h"

#include <algorithm>

#include "engine/storage/Prefs.h"
#include "engine/text/Localisation.h"
#include "game/core/GameConstan.h"
#include "game/core/GameData.h"
#include "game/core/Kitchen.h"
#include "game/core/Numbered.h"
#include "game/core/setting/DailyTasks.h"
#include "game/core/setting/Navigation.h"
#include "game/core/setting/Progress.h"
#include "game/data/save/DataManager.h"
#include "game/data/tables/ConnectDB.h"
#include "game/services/analytics/MyFirebaseTracking.h"

namespace game {
namespace {

using namespace engine;
using namespace GameSetting;

constexpr int kSpendCoinsTask = 5, kUpgradeTask = 6;
constexpr int kKitchenAchievement = 21, kFoodAchievement = 22;
/// Smaller is more urgent. 0, and anything from here on, is never recommended.
constexpr int kNoUrgency = 40;

/// By restaurant, the levels whose new items wait behind a key gate.
constexpr Numbered<std::array<int, 2>, 7> kGateLevels{
    {{{}, {21, 31}, {41, 51}, {71, 81}, {11, 21}, {41, 51}, {71, 81}}}};

bool IsBehindGate(int restaurant, int level) {
  // The key's presence opens the gate; its value is not read.
  return std::ranges::count(kGateLevels[restaurant], level) > 0 &&
         !Prefs::HasKey(fmt::format("Unlock{}{}", IDWorldMap, level));
}

UpgradeOffer::State StateOf(const UpgradeOffer& offer) {
  using enum UpgradeOffer::State;
  const int reached = GameData::OnGetLevel();
  const int needed = offer.current.levelUnlock;
  if (reached < needed) return Locked;
  // Buying a single-step item stores level 3, but 2 already counts as full for it, so it can't be
  // sold a second time.
  if (offer.level >= (offer.entry->isSingleStep ? 2 : CatalogueItem::kFullLevel)) return Full;
  // The gate matters only to a player standing exactly on it. If an item unlocks at gate level 21,
  // it is locked at 20, locked at 21 until the key exists, and unlocked from 22 on.
  return reached == needed && IsBehindGate(offer.entry->item.restaurant, needed) ? Locked
                                                                                 : Unlocked;
}

void AddCoinsGem(UpgradeItem item, int coins, int gems) {
  const std::string place = fmt::format("Upgrade_Res{}", item.restaurant);
  const std::string detail = fmt::format("Item_{}", item.id);
  AddScoreDailyTask(kUpgradeTask, 1);
  // Spending is an addition of a negative amount, while the daily task below counts the coins as a
  // positive number. Gems add nothing to that task.
  GameConstan::AddCoin("Upgrade", place, detail, -coins, false);
  GameConstan::AddGem("Upgrade", place, detail, -gems, false);
  AddScoreDailyTask(kSpendCoinsTask, coins);
}

// The next level works all of these out again from the stored level.
void WriteStats(const CatalogueItem& entry, const TableUpgrade& row) {
  using enum KitchenValue::Kind;
  const bool isDonutFood =
      entry.item.restaurant == GameConstan::IDRes1 && entry.kind == UpgradeKind::Food;
  // Only the kitchen's figures are skipped for this food; Buy still raises its stored level.
  if (isDonutFood) return;

  for (const KitchenValue::Kind kind : {CookTime, BurnTime, Price}) {
    const KitchenValue* value = KitchenValue::Find(entry.item, kind);
    // An item need not have all three values; a null means there is nothing of this kind to write.
    if (!value) continue;
    // Cook time and price share the Index column. Burn time has its own, and the cast cuts off any
    // fraction.
    const int stat = kind == BurnTime ? static_cast<int>(row.TimeBurn) : row.Index;
    if (entry.purchaseKey.empty()) {
      value->Store(stat);
    } else {
      // With its own purchase key the value is set for the running game, and the number is saved
      // under that key instead, such as "Res5_MeatPrice" for the duck.
      value->Set(stat);
      Prefs::SetInt(entry.purchaseKey, stat);
    }
  }
  if (entry.item.Is(DonutMachine_Juice_Up)) {
    Common::Res1_JuiceMachineSlot = row.Slot;
    Prefs::SetInt("Res1_JuiceMachineSlot", row.Slot);
  }
}

void Tracking(const CatalogueItem& entry, int coins, int gems) {
  // The payment has already been made, so the balance read now is what is left and the one before
  // is worked out: 300 spent with 200 left gives 500, -300, 200.
  const auto spent = [](int amount, int left) {
    return BalanceChange{left + amount, -amount, left};
  };
  const std::string detail = fmt::format("Res{}Item{}_{}", entry.item.restaurant, entry.item.id,
                                         Localisation::InEnglish(entry.PlainTerm()));
  MyFirebaseTracking::SpenCurrencyUpgrade(MyFirebaseTracking::LastLevelPlayed(), detail,
                                          spent(coins, GameConstan::GetCoin()),
                                          spent(gems, GameConstan::GetGem()));
}

}  // namespace

std::optional<UpgradeOffer> UpgradeOffer::For(const CatalogueItem& entry) {
  const UpgradeTable& table = ConnectDB::SetUpgradeRest(entry.item.restaurant);
  const auto found = table.find(entry.item.id);
  // The check for empty rows also protects rowOf, since clamp is undefined when its upper bound,
  // here 0, is below its lower bound of 1.
  if (found == table.end() || found->second.empty()) return std::nullopt;

  const std::vector<TableUpgrade>& rows = found->second;
  // Levels count from 1 and rows from 0. With three rows, level 3 reads the third row, and level 4
  // is clamped to that row again.
  const auto rowOf = [&](int level) { return rows[std::clamp<int>(level, 1, rows.size()) - 1]; };
  const int level = entry.item.Level();
  UpgradeOffer offer{
      .entry = &entry, .level = level, .current = rowOf(level), .next = rowOf(level + 1)};
  offer.state = StateOf(offer);
  return offer;
}

std::vector<UpgradeOffer> UpgradeOffer::AllOf(int restaurant) {
  std::vector<UpgradeOffer> offers;
  for (const CatalogueItem& entry : UpgradeCatalogue(restaurant)) {
    // Items without rows are left out, so a position in the result need not be the position in the
    // catalogue.
    if (const auto offer = For(entry)) offers.push_back(*offer);
  }
  return offers;
}

bool UpgradeOffer::AnyForSale(int restaurant) {
  return std::ranges::any_of(AllOf(restaurant), &UpgradeOffer::CanBuy);
}

std::optional<int> UpgradeOffer::Recommended(std::span<const UpgradeOffer> offers) {
  std::optional<int> best;
  int min = kNoUrgency;
  for (int at = 0; at < std::ssize(offers); ++at) {
    const int urgency = offers[at].next.Recomment;
    // Refusing an equal urgency keeps the earlier offer: buyable offers with urgencies 5, 3, 3, 0
    // give position 1.
    if (!offers[at].CanBuy() || urgency <= 0 || urgency >= min) continue;
    best = at;
    min = urgency;
  }
  return best;
}

bool UpgradeOffer::Buy(int coins, int gems) const {
  const UpgradeItem item = entry->item;
  // The level is read again because the offer may be old. A second call on the same offer finds a
  // higher stored level and is refused.
  const bool isForSale = CanBuy() && item.Level() == level;
  if (!isForSale || GameConstan::GetCoin() < coins || GameConstan::GetGem() < gems) return false;

  AddCoinsGem(item, coins, gems);
  WriteStats(*entry, next);
  DataManager& save = DataManager::GetInstance();
  save.GetDataAchievement().AddScoreAchiment(IsInCookTab() ? kKitchenAchievement : kFoodAchievement,
                                             1);
  // From level 1 a single-step item jumps to 3, any other goes to 2.
  save.SetItemUpgradeData(item.restaurant, item.id,
                          entry->isSingleStep ? CatalogueItem::kFullLevel : level + 1);
  const std::string counter = fmt::format("UPGRADE_PROGRESS_RES{}", item.restaurant);
  // Counts purchases, not levels, so a single-step item adds 1 as well.
  Prefs::SetInt(counter, Prefs::GetInt(counter, 0) + 1);
  item.RequestUpgradeEffect();
  if (item.restaurant <= GameConstan::IDRes4) Tracking(*entry, coins, gems);
  return true;
}

}  // namespace game
