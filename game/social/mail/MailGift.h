#pragma once

#include <string>
#include <vector>

#include "game/core/Records.h"
#include "game/data/RewardType.h"
#include "game/data/SocialRecords.h"

namespace game::MailGift {

/// The sender of the gifts that the team's helps bring, which the team chat lists for itself.
inline constexpr char kSocialSender[] = "Social";

/// Whether the mailbox lists it: plain and important mail, and gifts that no team help sent.
/// Forced saves (types 3 and 4) are counted, never listed.
bool IsListed(const EmailData& mail);
/// The number on the mail button and in the mailbox: every mail but the team's gifts.
int Count(const std::vector<EmailData>& mails);
/// A gift of exactly one heart, which the team chat lists with a claim of its own.
bool IsHeartMail(const EmailData& mail);
/// The part of a team gift's text after its first "from ", else the whole text.
std::string SenderName(const std::string& content);

/// "250" for coins and gems, "x2" for the rest, as a gift's slot shows it.
std::string AmountText(const GameRewardItem& item);

}  // namespace game::MailGift
