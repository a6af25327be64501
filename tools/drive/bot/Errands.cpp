/*
 * Chooses the next stage to play from the save, the upgrade hints and the purse. NextErrand tries
 * a stage that still holds a card, then the due stage, then a replay for coins, and NeededUpgrade
 * with CanAfford decides whether each of the first two is ready to play.
 */
#include "tools/drive/bot/Errands.h"

#include "game/core/GameConstan.h"
#include "game/core/GameData.h"
#include "game/core/setting/Navigation.h"
#include "game/data/save/DataManager.h"
#include "game/data/tables/ConnectDB.h"
#include "game/map/Gates.h"
#include "tools/drive/StageSetup.h"

namespace tools {

using namespace game;

namespace {

/// Recent levels pay best, and one with few stars has an easier stage to offer.
std::optional<StageId> StageToReplay(StageId due) {
  std::optional<StageId> best;
  const int earliest = std::max(due.level - GameData::kLevelsPerGroup, 1);
  for (int level = due.level - 1; level >= earliest; --level) {
    const StageId stage = NextStageOf(due.world, level);
    // Levels run from latest to earliest and the comparison is strict, so on equal stage numbers
    // the later level stays.
    if (!NeededUpgrade(stage) && (!best || stage.stage < best->stage)) best = stage;
  }
  return best;
}

}  // namespace

StageId DueStage() { return NextStageOf(GameSetting::IDWorldMap, Gates::CurrentLevel()); }

std::optional<StageId> StageForCard(StageId due) {
  for (int level = due.level - 1; level >= 1; --level) {
    const int won = DataManager::GetInstance().GetLevelStage(due.world, level);
    // With the card at stage 3, a level with 1 or 2 stages won qualifies; 0 or 3 does not.
    if (won >= 1 && won < ConnectDB::GetCardLevel(level, due.world))
      return NextStageOf(due.world, level);
  }
  return std::nullopt;
}

Errand NextErrand(bool wantsCards) {
  const StageId due = DueStage();
  if (const std::optional<StageId> card = wantsCards ? StageForCard(due) : std::nullopt) {
    const std::optional<UpgradeOffer> needed = NeededUpgrade(*card);
    if (!needed || CanAfford(*needed)) return {*card, false, true};
  }
  const std::optional<UpgradeOffer> needed = NeededUpgrade(due);
  if (!needed || CanAfford(*needed)) return {due};
  const std::optional<StageId> replay = StageToReplay(due);
  // With nothing to replay, the due stage is played without its upgrade, and isForCoins stays
  // false.
  return {replay.value_or(due), replay.has_value()};
}

std::optional<UpgradeOffer> NeededUpgrade(StageId stage) {
  const std::vector offers = UpgradeOffer::AllOf(RestaurantOfLevel(stage.world, stage.level));
  for (const UpgradeHint& hint : HintsUpTo(stage)) {
    const auto offer = std::ranges::find_if(offers, [&](const UpgradeOffer& offer) {
      // A hint for level 2 matches an offer at level 1, but no longer one at level 2.
      return offer.entry->item.id == hint.item && offer.level < hint.level && offer.CanBuy();
    });
    if (offer != offers.end()) return *offer;
  }
  return std::nullopt;
}

bool CanAfford(const UpgradeOffer& offer) {
  return offer.next.Price <= GameConstan::GetCoin() && offer.next.Price2 <= GameConstan::GetGem();
}

}  // namespace tools
