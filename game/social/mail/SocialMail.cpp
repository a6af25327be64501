#include "game/social/mail/SocialMail.h"

#include <algorithm>

#include "engine/text/Label.h"
#include "game/core/GameConstan.h"
#include "game/core/setting/Progress.h"
#include "game/maphub/TopBarMap.h"
#include "game/social/mail/MailClaims.h"
#include "game/social/mail/MailGift.h"
#include "game/social/mail/Mailbox.h"
#include "game/ui/popup/TipText.h"

namespace game {
namespace {

constexpr size_t kShownCharacters = 26;
constexpr float kTipSide = 60;
/// A team gift pays one heart, whatever it says.
constexpr char kOneHeart[] = R"([{"type":13,"quantity":1}])";

}  // namespace

REGISTER_COMPONENT(SocialItemMail);

void SocialItemMail::SetData(const EmailData& mail) {
  idMail = mail.id;
  txtName->SetText(MailGift::SenderName(mail.content));
  txtContent->SetText(mail.content.substr(0, kShownCharacters));
}

void SocialItemMail::OnEnabled() {
  if (const Ref<MailClaims> claims = MailClaims::Instance()) {
    claims->granted.Add(this, [this](int id, const RewardList&) {
      if (id != idMail) return;
      if (TopBarMap::Instance) TopBarMap::Instance->PlusHeart();
      GetNode().Destroy();
      if (SocialMail::Instance) SocialMail::Instance->RowClaimed();
    });
  }
}

void SocialItemMail::OnDisabled() {
  if (const Ref<MailClaims> claims = MailClaims::Instance()) claims->granted.Remove(this);
}

void SocialItemMail::ClaimMail() {
  const int hearts = GameConstan::GetHeart();  // First: it brings the maximum up to date.
  if (hearts >= GameConstan::maxHeart || GameSetting::CheckImmortalHeart()) {
    TipText::Create(btnClaim.Get(), "your_heart_is_full", {.margin{kTipSide, 0}});
    return;
  }
  // One claim of a row at a time; the gift comes with the answer, even after the row has gone.
  MailClaims::Claim(idMail, kOneHeart);
}

REGISTER_COMPONENT(SocialMail);

void SocialMail::OnEnabled() { Instance = this; }

void SocialMail::OnDisabled() {
  if (Instance.Get() == this) Instance = nullptr;
}

void SocialMail::Clear() {
  rows = 0;
  for (Node* row : parent->Children()) {
    if (row != itemMail.Get()) row->Destroy();
  }
}

void SocialMail::RowClaimed() {
  rows = std::max(rows - 1, 0);
  ShowEmpty();
}

void SocialMail::RefreshData() {
  if (MailCache()) {
    for (const EmailData& mail : *MailCache()) {
      if (!MailGift::IsHeartMail(mail)) continue;
      Node& row = Instantiate(*itemMail, parent.Get());
      row.GetInChildren<SocialItemMail>()->SetData(mail);
      row.SetActive(true);
      ++rows;
    }
  }
  ShowEmpty();
}

// Only hearts come here; a boost from the team, like any other gift, is in the map's mailbox, and
// an Inbox that said no more than "no gifts" would hide it.
void SocialMail::ShowEmpty() {
  if (!objEmpty) return;
  objEmpty->SetActive(rows == 0);
  if (!txtEmpty || rows > 0) return;
  const bool elsewhere =
      MailCache() && std::ranges::any_of(*MailCache(), [](const EmailData& mail) {
        return MailGift::IsListed(mail) && !mail.gift.empty() && !MailClaims::IsClaiming(mail.id);
      });
  txtEmpty->SetTerm(elsewhere ? "Mail/team_in_mailbox" : "Mail/team_empty");
}

REGISTER_COMPONENT(TeamGiftBadge);

int TeamGiftBadge::Waiting() {
  if (!MailCache()) return 0;
  return static_cast<int>(std::ranges::count_if(*MailCache(), [](const EmailData& mail) {
    return MailGift::IsHeartMail(mail) && !MailClaims::IsClaiming(mail.id);
  }));
}

void TeamGiftBadge::OnEnabled() {
  Mailbox::Changed().Add(this, [this] { Show(); });
  Show();
}

void TeamGiftBadge::OnDisabled() { Mailbox::Changed().Remove(this); }

void TeamGiftBadge::Show() {
  const int waiting = Waiting();
  badge->SetActive(waiting > 0);
  count->SetText(std::to_string(waiting));
}

}  // namespace game
