/*
 * Turns a mail's rewards into changes to the save, one record at a time, and collects what was
 * given for the caller to show. A claim from the ledger is cut back to the gift's text, parsed
 * through a temporary `EmailData` and sent down the same path.
 */
#include "game/data/MailGiftGrant.h"

#include "game/core/GameConstan.h"
#include "game/data/save/DataManager.h"

namespace game::MailGiftGrant {
namespace {

constexpr int kLastWorld = 3;

// A `map_id` of 2 stays 2; 0 or 4 is out of range and gives the newest world.
int WorldOf(const GameRewardItem& item) {
  if (item.map_id >= 1 && item.map_id <= kLastWorld) return item.map_id;
  return DataManager::GetInstance().GetNewestMapId();
}

}  // namespace

RewardList Grant(const std::vector<GameRewardItem>& gift) {
  using enum REWARD_TYPE;
  DataManager& data = DataManager::GetInstance();
  RewardList given;
  for (const GameRewardItem& item : gift) {
    if (item.quantity < 1) continue;
    const auto type = static_cast<REWARD_TYPE>(item.type);
    const int amount = item.quantity;
    if (type == HeartIntiny) {
      GameConstan::AddInfinityHeart(amount);
    } else if (IsBoost(type) && type != CookDouble && type != MusicPlayer) {
      data.GetDataCurrency().AddBooster(BoostOf(type), amount);
    } else if (type == Heart) {
      GameConstan::AddHeart(amount);
    } else if (type == Coins) {
      GameConstan::AddCoin("Email_Gift", "Email_Gift", "Email_Gift", amount, /*refresh=*/true,
                           /*customCoin=*/true, WorldOf(item));
    } else if (type == Gems) {
      GameConstan::AddGem("Email_Gift", "Email_Gift", "Email_Gift", amount);
    } else if (type == keys) {
      data.AddWorldmapKeys(WorldOf(item), amount);
    } else if (type == Card) {
      data.GetDataCurrency().TotalCard += amount;
    } else {
      // Skips the `push_back` below, so a kind without a branch, such as a medal, is not reported
      // as given.
      continue;
    }
    given.push_back({type, amount});
  }
  return given;
}

RewardList GrantClaimed(std::string_view product) {
  if (!product.starts_with(kClaimProduct)) return {};
  // `email_type` keeps its default of 0, so `ParseRewards` expects a bare list, not an object with
  // a "reward" member.
  const EmailData mail{.gift = std::string{product.substr(kClaimProduct.size())}};
  const auto gift = mail.ParseRewards();
  return gift ? Grant(*gift) : RewardList{};
}

}  // namespace game::MailGiftGrant
