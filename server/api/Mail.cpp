#include "server/api/Context.h"

namespace server {
namespace {

constexpr int64_t kKeepReadMail = 30 * 24 * 3600;  ///< A read mail without a gift stays as long.
constexpr size_t kMostListed = 100;
constexpr size_t kMostClaimId = 64;
enum EmailType : int64_t { kNormal, kGift, kImportant, kForceSet, kForceSetNoConfirm };

/// The caller's mail that the mailbox shows: not expired, not claimed, not read long ago. A mail
/// to everyone reaches the accounts that existed when it was sent.
constexpr std::string_view kVisible =
    "SELECT m.id, m.title, m.content, m.created, m.sent_by, m.expires, m.email_type, m.gift, "
    "s.read_at FROM mail m "
    "LEFT JOIN mail_state s ON s.mail_id = m.id AND s.user_id = $1 "
    "WHERE (m.owner_id = $1 OR (m.owner_id IS NULL AND m.created >= "
    "(SELECT created FROM accounts WHERE id = $1))) "
    "AND (m.expires IS NULL OR m.expires > $2) AND s.claimed_at IS NULL "
    "AND (s.read_at IS NULL OR m.gift IS NOT NULL OR s.read_at > $3)";

Json EmailData(const Row& row) {
  return {{"id", row.Int(0)},
          {"title", row.Text(1)},
          {"content", row.Text(2)},
          {"time_send", Text::FormatTime(row.Int(3))},
          {"sent_by", row.Text(4)},
          {"expire_time", row.IsNull(5) ? "" : Text::FormatTime(row.Int(5))},
          {"email_type", row.Int(6)},
          {"is_read", row.IsNull(8) ? 0 : 1},
          {"gift", row.IsNull(7) ? Json() : Json(row.Text(7))},
          {"tracking_location", ""}};
}

std::optional<Row> OneVisible(Session& session, const Caller& caller, int64_t mail, int64_t now) {
  return session.One(std::string{kVisible} + " AND m.id = $4",
                     {caller.user, now, now - kKeepReadMail, mail});
}

Answer List(Api::Context& context, const Form& form) {
  return AsCaller(context, form, [&](Session& session, const Caller& caller) {
    Answer answer{.data = Json::array()};
    for (const auto& row : session.Query(
             std::string{kVisible} + " ORDER BY m.id DESC LIMIT $4",
             {caller.user, context.Now(), context.Now() - kKeepReadMail, int64_t(kMostListed)})) {
      answer.data.push_back(EmailData(row));
    }
    return answer;
  });
}

Answer HasMail(Api::Context& context, const Form& form) {
  return AsCaller(context, form, [&](Session& session, const Caller& caller) {
    const auto rows = session.Query(std::string{kVisible} + " AND s.read_at IS NULL",
                                    {caller.user, context.Now(), context.Now() - kKeepReadMail});
    return Answer{.data = {{"has_email", int64_t(rows.size())}}};
  });
}

Answer Read(Api::Context& context, const Form& form) {
  const auto mail = form.Int("email_id");
  return AsCaller(context, form, [&](Session& session, const Caller& caller) -> Answer {
    const int64_t now = context.Now();
    if (!mail || !OneVisible(session, caller, *mail, now)) return Refuse("no_such_mail");
    session.Run(
        "INSERT INTO mail_state (mail_id, user_id, read_at) VALUES ($1, $2, $3) "
        "ON CONFLICT (mail_id, user_id) DO UPDATE SET read_at = COALESCE(mail_state.read_at, "
        "excluded.read_at)",
        {*mail, caller.user, now});
    return {};
  });
}

/// Marks the mail claimed; true only the first time, so a gift is granted once.
bool Claim(Session& session, const Caller& caller, int64_t mail, int64_t now,
           std::string_view claimId) {
  const auto id = claimId.empty() ? Value{} : Value{std::string{claimId}};
  return session.Run(
             "INSERT INTO mail_state (mail_id, user_id, claimed_at, claim_id) "
             "VALUES ($1, $2, $3, $4) "
             "ON CONFLICT (mail_id, user_id) DO UPDATE SET claimed_at = excluded.claimed_at, "
             "claim_id = excluded.claim_id WHERE mail_state.claimed_at IS NULL",
             {mail, caller.user, now, id}) == 1;
}

/// What a granted claim answers, so that the game grants the gift of the mail it claimed.
Answer Granted(int64_t mail, std::string_view gift) {
  return {.data = {{"email_id", mail}, {"gift", gift}}};
}

Answer ClaimGift(Api::Context& context, const Form& form, bool forceSet) {
  const auto mail = form.Int("email_id");
  // The game may name each claim. Sent again, because its answer never came, the same claim is
  // answered as it was the first time, whether it was committed then or not: the gift is
  // neither lost nor paid twice. A claim without a name is answered once.
  const std::string_view claimId = form.Get("claim_id");
  if (!claimId.empty() && !Text::IsPlain(claimId, 1, kMostClaimId)) {
    return Refuse("bad_claim_id");
  }
  return AsCaller(context, form, [&](Session& session, const Caller& caller) -> Answer {
    const int64_t now = context.Now();
    if (!mail) return Refuse("no_such_gift");
    const auto claimed = session.One(
        "SELECT s.claim_id, m.gift FROM mail_state s JOIN mail m ON m.id = s.mail_id "
        "WHERE s.mail_id = $1 AND s.user_id = $2 AND s.claimed_at IS NOT NULL",
        {*mail, caller.user});
    if (claimed) {
      if (!claimId.empty() && !claimed->IsNull(0) && claimed->Text(0) == claimId) {
        return Granted(*mail, claimed->Text(1));
      }
      return Refuse("already_claimed");
    }
    const auto row = OneVisible(session, caller, *mail, now);
    if (!row || row->IsNull(7)) return Refuse("no_such_gift");
    const bool isForceSet = row->Int(6) == kForceSet || row->Int(6) == kForceSetNoConfirm;
    if (isForceSet != forceSet) return Refuse("no_such_gift");
    if (!Claim(session, caller, *mail, now, claimId)) return Refuse("already_claimed");
    return Granted(*mail, row->Text(7));
  });
}

Answer ClaimGiftPath(Api::Context& context, const Form& form) {
  return ClaimGift(context, form, false);
}

Answer ClaimForceSet(Api::Context& context, const Form& form) {
  return ClaimGift(context, form, true);
}

/// Sent once a forced save has been applied; the claim already settled the mail.
Answer ClaimForceSetSuccess(Api::Context& context, const Form& form) {
  return AsCaller(context, form, [](Session&, const Caller&) { return Answer{}; });
}

}  // namespace

void AddMailPaths(Paths& paths) {
  paths.emplace("email_user_get", List);
  paths.emplace("email_user_read", Read);
  paths.emplace("email_user_claim_gift", ClaimGiftPath);
  paths.emplace("email_user_check_has_mail", HasMail);
  paths.emplace("email_user_claim_force_set", ClaimForceSet);
  paths.emplace("email_user_claim_force_set_success", ClaimForceSetSuccess);
}

}  // namespace server
