/*
 * Sorts mails by type, sender and gift to tell which are listed and which are counted, and turns a
 * mail's text and reward amounts into what the screens show.
 */
#include "game/social/mail/MailGift.h"

#include <algorithm>

#include "game/core/GameConstan.h"
#include "game/data/save/DataManager.h"

namespace game::MailGift {
namespace {

bool IsTeamGift(const EmailData& mail) {
  return mail.email_type == static_cast<int>(EMAIL_TYPE::GIFT) && mail.sent_by == kSocialSender;
}

}  // namespace

bool IsListed(const EmailData& mail) {
  switch (static_cast<EMAIL_TYPE>(mail.email_type)) {
    case EMAIL_TYPE::NORMAL:
    case EMAIL_TYPE::IMPORTANT:
      return true;
    case EMAIL_TYPE::GIFT:
      // An empty gift keeps the mail off the list, yet Count still takes it in when the sender is
      // not the team's.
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
  // Two entries fail even if both are hearts.
  return rewards && rewards->size() == 1 &&
         (*rewards)[0].type == static_cast<int>(REWARD_TYPE::Heart);
}

// "A heart from Anna" has "from " at 8 and keeps what starts at 13, "Anna".
std::string SenderName(const std::string& content) {
  constexpr std::string_view kFrom = "from ";
  const size_t at = content.find(kFrom);
  return at == std::string::npos ? content : content.substr(at + kFrom.size());
}

std::string AmountText(const GameRewardItem& item) {
  const auto type = static_cast<REWARD_TYPE>(item.type);
  const std::string number = std::to_string(item.quantity);
  return type == REWARD_TYPE::Coins || type == REWARD_TYPE::Gems ? number : "x" + number;
}

}  // namespace game::MailGift
