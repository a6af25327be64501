#pragma once

#include <string_view>
#include <vector>

#include "game/data/RewardType.h"
#include "game/data/SocialRecords.h"

/// A mail's gift as the save is given it: the mailbox's claim and the sync's grant of a claim that
/// another save's ledger holds both come here, so that the two give alike.
namespace game::MailGiftGrant {

/// A claimed gift goes in the ledger of payments, under the mail's id, as a product of its own:
/// this, then the gift as the mailbox listed it. So it travels with the save as a payment does,
/// is no progress to choose over, and whichever save is kept is granted it once.
inline constexpr std::string_view kClaimProduct = "mail:";

/// Gives the player every reward of a gift with a quantity of at least 1, and says what was given,
/// in order. Coins and keys go to the world that the record names, or to the newest world when it
/// names none; boosts 2 and 12 and what no store keeps give nothing and are left out.
RewardList Grant(const std::vector<GameRewardItem>& gift);

/// Grants a claim by its ledger product, `kClaimProduct` and the gift; nothing for another product.
RewardList GrantClaimed(std::string_view product);

}  // namespace game::MailGiftGrant
