#pragma once

#include <set>
#include <string>
#include <vector>

#include "engine/storage/JsonFields.h"
#include "game/core/Singletons.h"
#include "game/data/MailGiftGrant.h"
#include "game/data/RewardType.h"

namespace game {

class APIResultBase;
struct MessageData;

/// A claim of a mail's gift that has had no answer yet. It is kept in the save with the gift, so
/// that an answer lost on the way, or a game that died meanwhile, still brings the gift: the server
/// answers a claim sent again under the same id as it answered the first.
struct MailClaim {
  std::string claim_id;
  int email_id = 0;
  std::string gift;  ///< The mail's gift as the mailbox listed it.
  JSON_FIELDS(claim_id, email_id, gift)
};

/// Claims mail gifts, and grants each the mail that was claimed, whatever shows when the answer
/// comes. One claim of a mail at a time. It also answers the map's mail button, and counts the
/// mail on it as the map comes up.
class MailClaims final : public SingletonPersistent<MailClaims> {
 public:
  /// Seconds between two tries of the claims that had no answer.
  static constexpr float kRetrySeconds = 5;

  /// Starts the claim of a mail's gift. False while a claim of that mail is under way.
  static bool Claim(int emailId, const std::string& gift);
  /// Whether a claim of that mail waits for its answer, or for the network to send it again.
  static bool IsClaiming(int emailId);
  /// The claims that had no answer yet, as the save holds them.
  static std::vector<MailClaim> Pending();
  /// A claimed gift's product in the ledger of payments.
  static constexpr std::string_view kClaimProduct = MailGiftGrant::kClaimProduct;

  /// A claim was answered and its mail's gift granted: the mail's id and what it gave.
  Signal<int, const RewardList&> granted;
  /// The server says that the mail was claimed before, or cannot be claimed: nothing was given.
  Signal<int> refused;

 private:
  void OnCreated() override;
  void OnDestroyed() override;
  /// A team gift may have come with it: the mail button counts again.
  void OnChatEntry(MessageData& entry);
  void SendWaiting();
  void Send(const MailClaim& claim);
  void OnAnswer(const MailClaim& claim, APIResultBase& reply);

  std::set<std::string> inFlight;  ///< By claim id.
};

}  // namespace game
