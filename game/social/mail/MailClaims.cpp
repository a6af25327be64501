/*
 * Claims mail gifts so that a claim survives a lost answer or a restart. A claim is written to the
 * preferences under a fresh id, then sent; a repeating timer sends again those that are stored but
 * not in flight, under the same id. An answer takes the claim out of the store and the mail out of
 * the mailbox, then ends in one of two signals, granted or refused. The stored list decides what
 * is pending, while inFlight lives in memory and keeps a request from being doubled.
 */
#include "game/social/mail/MailClaims.h"

#include <fmt/format.h>

#include <algorithm>
#include <random>

#include "engine/storage/JsonRecord.h"
#include "engine/storage/Prefs.h"
#include "game/core/CoreSignals.h"
#include "game/core/EventDispatcher.h"
#include "game/core/GameConstan.h"
#include "game/data/SocialRecords.h"
#include "game/data/sync/DataSyncUtils.h"
#include "game/maphub/UIMapHandle.h"
#include "game/online/APIExtensions.h"
#include "game/online/EventManager.h"
#include "game/online/Protocols.h"
#include "game/social/mail/MailGift.h"
#include "game/social/mail/Mailbox.h"

namespace game {
namespace {

constexpr char kKey[] = "MailClaims";

void Store(const std::vector<MailClaim>& claims) {
  if (claims.empty()) return Prefs::DeleteKey(kKey);
  Prefs::SetString(kKey, engine::ToJson(claims).Dump());
}

void Forget(const std::string& claimId) {
  std::vector<MailClaim> claims = MailClaims::Pending();
  std::erase_if(claims, [&](const MailClaim& claim) { return claim.claim_id == claimId; });
  Store(claims);
}

/// Plain characters only, as the server takes them; unlikely to meet another device's.
std::string NewClaimId() {
  static constexpr char kDigits[] = "0123456789abcdef";
  std::random_device entropy;
  std::string id;
  for (int i = 0; i < 32; ++i) id += kDigits[entropy() % 16];
  return id;
}

/// A reply with no status is a body that never came whole: the claim may have gone through.
bool IsAnswered(const APIResultBase& reply) { return !reply.status.empty(); }

}  // namespace

REGISTER_COMPONENT(MailClaims);

// A missing or unreadable record counts as no claims, so callers need no error path of their own.
std::vector<MailClaim> MailClaims::Pending() {
  const std::string text = Prefs::GetString(kKey);
  if (text.empty()) return {};
  const auto json = Json::TryParse(text);
  if (!json) return {};
  try {
    return engine::FromJson<std::vector<MailClaim>>(*json);
  } catch (const engine::JsonError&) {
    return {};
  }
}

bool MailClaims::IsClaiming(int emailId) {
  return std::ranges::any_of(Pending(),
                             [&](const MailClaim& claim) { return claim.email_id == emailId; });
}

// The claim is stored before it is sent: if the game ends in between, the timer of the next run
// finds it. False also when no instance exists.
bool MailClaims::Claim(int emailId, const std::string& gift) {
  const Ref<MailClaims> claims = Instance();
  if (!claims || IsClaiming(emailId)) return false;
  const MailClaim claim{.claim_id = NewClaimId(), .email_id = emailId, .gift = gift};
  std::vector<MailClaim> pending = Pending();
  pending.push_back(claim);
  Store(pending);
  claims->Send(claim);
  Mailbox::Changed()();
  return true;
}

void MailClaims::OnCreated() {
  SingletonPersistent::OnCreated();
  if (!IsTheInstance()) return;
  // Also the claims that an earlier run sent and never heard of.
  StartTimer("SendWaiting", 0, kRetrySeconds, [this] { SendWaiting(); });
  EventManager::Get().onNewMsgRecieveEvent.Add(this, &MailClaims::OnChatEntry);
  EventDispatcher::AddListener(EventName::ClickBtnMail, this, [] { Mailbox::Open(); });
  Signals().mailCountDue.Add(this, [] { Mailbox::Count(); });
}

void MailClaims::OnDestroyed() {
  EventManager::Get().onNewMsgRecieveEvent.Remove(this, &MailClaims::OnChatEntry);
}

void MailClaims::OnChatEntry(MessageData& entry) {
  // Requests for hearts, for boosts, and the notices of helps.
  constexpr int kBringsMail[] = {0, 1, 8};
  if (UIMapHandle::Instance &&
      std::ranges::find(kBringsMail, entry.request_type) != std::end(kBringsMail)) {
    Mailbox::Count();
  }
}

// inFlight starts empty in a new run, so claims left by the last one go out on the first tick that
// finds a network.
void MailClaims::SendWaiting() {
  if (!GameConstan::HasInternet()) return;
  for (const MailClaim& claim : Pending()) {
    if (!inFlight.contains(claim.claim_id)) Send(claim);
  }
}

// The id joins inFlight before the post and leaves it on answer and on failure alike. After a
// failure the stored claim stays, and a later tick tries again.
void MailClaims::Send(const MailClaim& claim) {
  inFlight.insert(claim.claim_id);
  APIUserClaimGift request;
  request.AddField("email_id", claim.email_id);
  request.AddField("claim_id", claim.claim_id);
  APIExtensions::SendPostAPI(
      *this, request, [this, claim](APIResultBase& reply) { OnAnswer(claim, reply); },
      [this, id = claim.claim_id](int64_t, const std::string&) {
        Log::Info("fail");
        inFlight.erase(id);
      });
}

void MailClaims::OnAnswer(const MailClaim& claim, APIResultBase& reply) {
  inFlight.erase(claim.claim_id);
  // Leaving here keeps the stored claim, so it is sent again under its id rather than lost.
  if (!IsAnswered(reply)) return;
  Forget(claim.claim_id);
  Mailbox::Forget(claim.email_id);
  if (!reply.IsSucessRequest()) return refused(claim.email_id);

  // Mail 7 has the ledger id "mail-7": it names the mail, whichever claim id asked for it.
  const std::string id = fmt::format("mail-{}", claim.email_id);
  // Claimed on the other device already, and granted here with that save's ledger.
  if (DataSyncUtils::IsInLedger(id)) return refused(claim.email_id);
  RewardList given;
  DataSyncUtils::NotePayment(id, std::string{kClaimProduct} + claim.gift, [&] {
    given = MailGiftGrant::GrantClaimed(std::string{kClaimProduct} + claim.gift);
  });
  granted(claim.email_id, given);
}

}  // namespace game
