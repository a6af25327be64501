#include "game/social/mail/MailGift.h"

#include <algorithm>

#include "game/core/GameConstan.h"
#include "game/data/save/DataManager.h"

namespace game::MailGift {
namespace {

constexpr int kLastWorld = 3;

bool IsTeamGift(const EmailData& mail) {
  return mail.email_type == static_cast<int>(EMAIL_TYPE::GIFT) && mail.sent_by == kSocialSender;
}

int WorldOf(const GameRewardItem& item) {
  if (item.map_id >= 1 && item.map_id <= kLastWorld) return item.map_id;
  return DataManager::GetInstance().GetNewestMapId();
}

}  // namespace

bool IsListed(const EmailData& mail) {
  switch (static_cast<EMAIL_TYPE>(mail.email_type)) {
    case EMAIL_TYPE::NORMAL:
    case EMAIL_TYPE::IMPORTANT:
      return true;
    case EMAIL_TYPE::GIFT:
      return !mail.gift.empty() && mail.sent_by != kSocialSender;
    default:
      return false;
  }
}

int Count(const std::vector<EmailData>& mails) {
  return static_cast<int>(
      std::ranges::count_if(mails, [](const EmailData& mail) { return !IsTeamGift(mail); }));
}

bool IsHeartMail(const EmailData& mail) {
  if (mail.gift.empty()) return false;
  const auto rewards = mail.ParseRewards();
  return rewards && rewards->size() == 1 &&
         (*rewards)[0].type == static_cast<int>(REWARD_TYPE::Heart);
}

std::string SenderName(const std::string& content) {
  constexpr std::string_view kFrom = "from ";
  const size_t at = content.find(kFrom);
  return at == std::string::npos ? content : content.substr(at + kFrom.size());
}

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
      continue;
    }
    given.push_back({type, amount});
  }
  return given;
}

std::string AmountText(const GameRewardItem& item) {
  const auto type = static_cast<REWARD_TYPE>(item.type);
  const std::string number = std::to_string(item.quantity);
  return type == REWARD_TYPE::Coins || type == REWARD_TYPE::Gems ? number : "x" + number;
}

}  // namespace game::MailGift
