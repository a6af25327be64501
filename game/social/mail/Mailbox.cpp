/*
 * Fetches the mailbox and shows it as a list of mails beside the chosen one, whose gift can be
 * claimed from there. A fetch that succeeds replaces one shared cache, then refreshes the screens
 * its caller named and fires Changed; the popup builds its rows from that cache. Selecting a row
 * hands its mail to the detail panel, which starts a claim through MailClaims and hears the
 * outcome through its signals. The screens find each other through static instances that may be
 * absent, so an answer that comes after the popup closed still updates the cache.
 */
#include "game/social/mail/Mailbox.h"

#include <algorithm>

#include "engine/storage/JsonRecord.h"
#include "engine/text/Label.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "game/core/EventDispatcher.h"
#include "game/core/GameConstan.h"
#include "game/core/setting/Services.h"
#include "game/data/TimeUtils.h"
#include "game/maphub/UIMapHandle.h"
#include "game/online/APIServerManager.h"
#include "game/online/Protocols.h"
#include "game/social/mail/MailClaims.h"
#include "game/social/mail/MailGift.h"
#include "game/social/mail/SocialMail.h"
#include "game/ui/audio/AudioManage.h"
#include "game/ui/effects/Flights.h"
#include "game/ui/hud/MiniTopbar.h"
#include "game/ui/hud/RewardTargets.h"
#include "game/ui/popup/NoInternet.h"
#include "game/ui/popup/TipText.h"
#include "game/ui/popup/UIController.h"
#include "game/ui/rewards/ItemRewardPopup.h"

namespace game {
namespace {

constexpr float kLoadingSeconds = 5;
constexpr float kFlightSeconds = 0.5f;
constexpr float kTipSide = 120;
// This is 16 characters: a time such as "2026/12/24 09:00:00" is cut to "2026/12/24 09:00".
constexpr size_t kMinuteLength = std::string_view{"2030/01/10 12:00"}.size();
constexpr char kRowOn[] = "ui/card";
constexpr char kRowOff[] = "ui/inset-light";
constexpr Color kChosenTint = Color::Hex(0xffe3a0);

/// Absent when the data does not read as a list of mails.
std::optional<std::vector<EmailData>> ReadMails(const APIResultBase& reply) {
  if (!reply.dataJArray) return std::nullopt;
  try {
    return engine::FromJson<std::vector<EmailData>>(*reply.dataJArray);
  } catch (const engine::JsonError&) {
    Log::Warning("The mailbox does not read: {}", reply.data);
    return std::nullopt;
  }
}

// An answer that reports failure leaves the old cache as it was; a successful one that does not
// read makes it absent. The cache is set first, since the onListed callbacks go on to read it.
void Fetch(std::function<void()> onListed) {
  APIServerManager::SendPostAPI(
      APIGetListEmail{},
      [onListed = std::move(onListed)](APIResultBase& reply) {
        if (!reply.IsSucessRequest()) return;
        MailCache() = ReadMails(reply);
        onListed();
        Mailbox::Changed()();
      },
      [](int64_t, const std::string&) { Log::Info("fail"); });
}

void ShowTip(Node& anchor, std::string_view term) {
  TipText::Create(&anchor, term, {.direction = TipDirection::Up, .margin{kTipSide, 0}});
}

}  // namespace

// Absent and empty differ: absent is a list never fetched or not readable, empty is a list with
// nothing in it, such as Open puts there while it waits.
std::optional<std::vector<EmailData>>& MailCache() {
  return PerRun<std::optional<std::vector<EmailData>>>();
}

namespace Mailbox {

void Open() {
  AudioManage::PlayButtonClick();
  // An empty list stands in until the answer, so mails of an earlier fetch do not show in the
  // meantime.
  MailCache().emplace();
  Fetch([] {
    GameSetting::RemoveLoadAds();
    if (MailManage::instance) MailManage::instance->RefreshData();
    if (SocialMail::Instance) SocialMail::Instance->RefreshData();
  });
  UIController::InitUIMailbox();
}

void ListForTeam() {
  if (SocialMail::Instance) SocialMail::Instance->Clear();
  Fetch([] {
    if (MailManage::instance) MailManage::instance->RefreshData();
    if (SocialMail::Instance) SocialMail::Instance->RefreshData();
  });
}

void Count() {
  Fetch([] { ShowCount(MailCache() ? MailGift::Count(*MailCache()) : 0); });
}

void ShowCount(int count) {
  EventDispatcher::Dispatch(EventName::ChangeActiveObjectnumMail, count >= 1);
  if (count >= 1) EventDispatcher::Dispatch(EventName::ChangeTextNumMail, std::to_string(count));
}

// Drops an answered mail from the cache without another fetch; the rows already built stay until
// RefreshData.
void Forget(int emailId) {
  if (!MailCache()) return;
  std::erase_if(*MailCache(), [&](const EmailData& mail) { return mail.id == emailId; });
  Changed()();
}

Signal<>& Changed() {
  struct News {
    Signal<> changed;
  };
  return PerRun<News>().changed;
}

}  // namespace Mailbox

// The list.

REGISTER_COMPONENT(EmailItem);

void EmailItem::SetData(const EmailData& mail) {
  // The row keeps its own mail, so it can still open after the cache has dropped that mail or been
  // replaced.
  emailData = mail;
  txtSender->SetText(mail.sent_by);
  // To the minute: the seconds of a mail's sending tell nobody anything.
  txtTime->SetText(mail.time_send.substr(0, kMinuteLength));
  txtMsg->SetText(mail.title);
  DeSelect();
}

void EmailItem::Select() {
  // The whole list is unmarked first, this row with it, so the marks below must come after the
  // loop.
  if (MailManage::instance) {
    for (const Ref<EmailItem>& item : MailManage::instance->Items()) {
      if (item) item->DeSelect();
    }
  }
  imgBG->SetSprite(kRowOn);
  imgBG->color = kChosenTint;
  objArrow->SetActive(true);
  btnChoose->interactable = false;
  // An opened mail stays marked until the list is built again.
  txtMsg->outline = 0.f;
  txtSender->outline = 0.f;
  if (EmailDetail::Instance) {
    // No gift, or one that does not parse, leaves rewards absent, and the detail panel then shows
    // no gift at all.
    const auto rewards = emailData.gift.empty() ? std::nullopt : emailData.ParseRewards();
    EmailDetail::Instance->ShowMailDetail(emailData.id, emailData.content, emailData.expire_time,
                                          emailData.gift, rewards);
    EmailDetail::Instance->ShowTitle(emailData.title);
  }
  ReadMail();
}

void EmailItem::DeSelect() {
  imgBG->SetSprite(kRowOff);
  imgBG->color = kWhite;
  objArrow->SetActive(false);
  btnChoose->interactable = true;
}

void EmailItem::ReadMail() {
  if (!RequireInternet()) return;
  APIEmailRead request;
  request.AddField("email_id", emailData.id);
  APIServerManager::SendPostAPI(
      request, [](APIResultBase& reply) { Log::Info("email_user_read: {}", reply.status); },
      [](int64_t, const std::string&) { Log::Info("fail"); });
}

// The popup.

REGISTER_COMPONENT(MailManage);

void MailManage::OnCreated() {
  lstEmailItem.clear();
  if (!instance) instance = this;
  if (UIMapHandle::Instance) EventDispatcher::Dispatch(EventName::HideNavi);
  ClearListMail();
  mailDetail->ShowNoMail(true, 0);
  objEmpty->SetActive(false);
  GameSetting::InitLoadAds(kLoadingSeconds);
}

void MailManage::OnDestroyed() {
  if (instance.Get() == this) instance = nullptr;
}

void MailManage::RefreshData() {
  if (!MailCache()) {
    objEmpty->SetActive(true);
    return mailDetail->ShowNoMail(true, 0);
  }
  ClearListMail();
  for (const EmailData& mail : *MailCache()) {
    if (!MailGift::IsListed(mail)) continue;
    Node& row = Instantiate(*ItemMail, target.Get());
    row.SetActive(true);
    const Ref<EmailItem> item = row.GetInChildren<EmailItem>();
    item->SetData(mail);
    lstEmailItem.push_back(item);
  }
  // The count takes in mails that the list leaves out, so a mailbox holding one forced save shows
  // no rows, yet the panel reports 1 mail.
  const int count = MailGift::Count(*MailCache());
  objEmpty->SetActive(lstEmailItem.empty());
  mailDetail->ShowNoMail(count == 0, count);
}

// ItemMail, the template that new rows are copied from, may sit among the children and must
// outlive the clearing.
void MailManage::ClearListMail() {
  for (Node* child : target->Children()) {
    if (child != ItemMail.Get()) child->Destroy();
  }
  lstEmailItem.clear();
}

void MailManage::OnClickCloseButton() {
  AudioManage::PlayButtonClose();
  if (MiniTopbar::Instance) MiniTopbar::Instance->SetActive(false);
  if (UIMapHandle::Instance) EventDispatcher::Dispatch(EventName::ShowNavi);
  Hide();
}

void MailManage::Hide() {
  PopupBase::Hide();
  if (MiniTopbar::Instance) MiniTopbar::Instance->onHide(true);
  if (UIMapHandle::Instance) Mailbox::Count();
}

// Fills the cache with three made-up mails in place of the server's answer and opens the first.
// That one has a gift of four rewards, the others have none, so both forms of the detail panel can
// be seen.
void MailManage::ShowSample() {
  MailCache() = std::vector<EmailData>{
      {.id = 1,
       .title = "A gift for the holidays",
       .content = "Thank you for cooking with us all year. Here is a little something.",
       .time_send = "2026/12/24 09:00:00",
       .sent_by = "Mellowbrook",
       .expire_time = "2099/01/10 00:00:00",
       .email_type = 1,
       .gift = R"([{"type":15,"quantity":20},{"type":14,"quantity":500,"map_id":1},)"
               R"({"type":13,"quantity":2},{"type":3,"quantity":1}])"},
      {.id = 2,
       .title = "The kitchen of the second world is open for every cook on the island",
       .content = "Visit the beach and try the new dishes.",
       .time_send = "2026/12/20 18:30:00",
       .sent_by = "Chef Marguerite-Antoinette",
       .email_type = 0},
      {.id = 3,
       .title = "Maintenance",
       .time_send = "2026/12/18 02:00:00",
       .sent_by = "Mellowbrook",
       .email_type = 2}};
  RefreshData();
  GameSetting::RemoveLoadAds();
  if (!lstEmailItem.empty()) lstEmailItem.front()->Select();
}

// The chosen mail.

REGISTER_COMPONENT(EmailDetail);

void EmailDetail::OnEnabled() {
  Instance = this;
  lstIDMailClaim.clear();
  if (const Ref<MailClaims> claims = MailClaims::Instance()) {
    // MailClaims outlives this panel, so OnDisabled must take these listeners off again. A gift
    // answered while the panel is away is still granted, just without the effect here.
    claims->granted.Add(this,
                        [this](int id, const RewardList& rewards) { OnGranted(id, rewards); });
    claims->refused.Add(this, [this](int id) { OnRefused(id); });
  }
}

void EmailDetail::OnDisabled() {
  if (Instance.Get() == this) Instance = nullptr;
  if (const Ref<MailClaims> claims = MailClaims::Instance()) {
    claims->granted.Remove(this);
    claims->refused.Remove(this);
  }
}

void EmailDetail::ShowNoMail(bool isNomail, int numMail) {
  btnClaim->SetActive(false);
  objGroupgift->SetActive(false);
  txtNoMail->SetActive(true);
  txtTitle->SetActive(false);
  txtContent->SetActive(false);
  ShowClaimed(false);
  if (isNomail) {
    txtNoMail->SetTerm("Social/no_massage");
  } else {
    txtNoMail->SetTerm("you_have_mail", {{"NUMBER", std::to_string(numMail)}});
  }
}

// Resets what the last mail left behind, then sorts the new one into cases: no rewards hides the
// gift group; a mail granted during this opening shows as claimed; another gift that is not empty
// gets the claim button, disabled while a claim still waits. idMail must be set before those
// checks, which look it up.
void EmailDetail::ShowMailDetail(int id, const std::string& content, const std::string& timeExpire,
                                 const std::string& gift,
                                 const std::optional<std::vector<GameRewardItem>>& rewardItem) {
  timeExprireString = timeExpire;
  ClearItemEffect();
  isClaim = false;
  btnClaim->SetActive(false);
  btnClaim->interactable = true;
  txtNoMail->SetActive(false);
  ShowClaimed(false);
  idMail = id;
  giftText = gift;
  txtContent->SetActive(!content.empty());
  if (!content.empty()) txtContent->SetText(content);

  lstRewardItem = rewardItem;
  if (!lstRewardItem) {
    if (MiniTopbar::Instance) MiniTopbar::Instance->SetActive(false);
    objGroupgift->SetActive(false);
    return;
  }
  if (std::ranges::find(lstIDMailClaim, idMail) != lstIDMailClaim.end()) {
    if (MiniTopbar::Instance) MiniTopbar::Instance->SetActive(false);
    ShowClaimed(true);
  } else if (!lstRewardItem->empty()) {
    UIController::InitMiniTopbar(true, true, true, true);
    btnClaim->SetActive(true);
    // Its answer has not come yet: the claim goes on without another tap.
    if (MailClaims::IsClaiming(idMail)) {
      isClaim = true;
      btnClaim->interactable = false;
    }
  }

  objGroupgift->SetActive(true);
  // Slots are found by type: a reward of type 15 looks for "gift15". Hiding the lot first keeps
  // the last mail's slots from lingering; a quantity of 0 or less, or a type with no slot, is
  // passed over.
  for (Node* slot : ObjGift->Children()) slot->SetActive(false);
  for (const GameRewardItem& item : *lstRewardItem) {
    if (item.quantity <= 0) continue;
    Node* slot = ObjGift->Find("gift" + std::to_string(item.type));
    if (!slot) continue;
    slot->SetActive(true);
    const Ref<ItemRewardPopup> view = slot->GetInChildren<ItemRewardPopup>();
    view->SetIcon(static_cast<REWARD_TYPE>(item.type));
    view->txtNumber->SetText(MailGift::AmountText(item));
  }
}

// isClaim blocks a second tap while the checks run and after the claim has started. A check that
// fails lowers it again, or the button would stay dead for this mail. The outcome arrives later,
// in OnGranted or OnRefused.
void EmailDetail::ClaimGift() {
  AudioManage::PlayButtonClick();
  if (isClaim) return;
  isClaim = true;
  if (!GameConstan::HasInternet()) {
    isClaim = false;
    ShowNoInternet();
    return;
  }
  if (CheckFullHeart()) {
    isClaim = false;
    return ShowTip(btnClaim->GetNode(), "your_heart_is_full");
  }
  if (CheckExpireMail()) {
    isClaim = false;
    return ShowTip(btnClaim->GetNode(), "expire_claim_mail");
  }
  btnClaim->interactable = false;
  if (!MailClaims::Claim(idMail, giftText)) Log::Info("The claim of mail {} is under way", idMail);
}

// Applies when Heart is the sole reward: with 5 hearts of a maximum of 5 the claim is turned down,
// while hearts together with coins go through regardless.
bool EmailDetail::CheckFullHeart() const {
  if (!lstRewardItem || lstRewardItem->size() != 1) return false;
  if ((*lstRewardItem)[0].type != static_cast<int>(REWARD_TYPE::Heart)) return false;
  const int hearts = GameConstan::GetHeart();  // First: it brings the maximum up to date.
  return hearts >= GameConstan::maxHeart;
}

// No expiry text means that the mail does not expire. The limit itself counts as expired: at
// exactly the expiry time the claim is turned down.
bool EmailDetail::CheckExpireMail() {
  if (timeExprireString.empty()) return false;
  // A text that does not read leaves the last one read, which at first is the earliest time.
  DateTimeUtils::TryParseExact(timeExprireString, dateTimeExpire);
  return dateTimeExpire <= TimeUtils::GetStableServerTime();
}

// The id is noted even when another mail is on show, so coming back to this one finds it claimed.
// The button and the effect are for the mail in view.
void EmailDetail::OnGranted(int emailId, const RewardList& rewards) {
  if (std::ranges::find(lstIDMailClaim, emailId) == lstIDMailClaim.end()) {
    lstIDMailClaim.push_back(emailId);
  }
  if (emailId != idMail) return;
  btnClaim->SetActive(false);
  ShowClaimed(true);
  EffectReward(rewards);
}

void EmailDetail::ShowTitle(const std::string& title) {
  txtTitle->SetActive(!title.empty());
  txtTitle->SetText(title);
}

// The gift stays in sight after its claim, so the panel says that it is hers now.
void EmailDetail::ShowClaimed(bool claimed) {
  objClaimed->SetLocalPosition(btnClaim->GetNode().LocalPosition());
  objClaimed->SetActive(claimed);
}

void EmailDetail::OnRefused(int emailId) {
  // Claimed before, here or on another device: nothing more to take until the list says so.
  if (emailId == idMail) btnClaim->interactable = false;
}

void EmailDetail::EffectReward(const RewardList& rewards) {
  // Forgets the last copies without destroying them; those still flying destroy themselves on
  // landing.
  Clones.clear();
  for (const Reward& reward : rewards) {
    const Node* slot = ObjGift->Find("gift" + std::to_string(static_cast<int>(reward.type)));
    Node* end = GetPosEnd(reward.type);
    // With nowhere to fly from or to, the amount still has to appear, so the bar is refreshed at
    // once.
    if (!slot || !end) {
      if (MiniTopbar::Instance) MiniTopbar::Instance->UpdateTopbar();
      continue;
    }
    Node& copy = Instantiate(*slot, Parent.Get());
    // The copy hangs under Parent rather than beside its slot, so it is placed by world position
    // to start exactly over it.
    copy.SetWorldPosition(slot->WorldPosition());
    Tween(&copy).Scale(0.7f, kFlightSeconds).Ease(Ease::Linear);
    Clones.emplace_back(copy);
    // The landing comes half a second later, when the reward list may be gone, so the type is
    // captured by value.
    const REWARD_TYPE type = reward.type;
    StartRoutine(Flights::Arc(
        copy, copy.WorldPosition(), end->WorldPosition(), kFlightSeconds,
        [copy = Ref<Node>{copy}, type] {
          (type == REWARD_TYPE::Coins ? AudioManage::PlayRunCoin : AudioManage::PlayRunGem)();
          if (MiniTopbar::Instance) MiniTopbar::Instance->UpdateTopbar();
          RewardTargets::Get().landed(type);
          if (type == REWARD_TYPE::Coins) {
            EventDispatcher::Dispatch(EventName::AnimCoinTopbar);
          } else if (type == REWARD_TYPE::Gems) {
            EventDispatcher::Dispatch(EventName::AnimGemTopbar);
          } else if (type == REWARD_TYPE::Heart || type == REWARD_TYPE::HeartIntiny) {
            EventDispatcher::Dispatch(EventName::PlusHeart);
          }
          // ClearItemEffect may have destroyed the copy before it landed.
          if (copy) copy->Destroy();
        }));
  }
}

// The bar's icons win while it shows; a type it has no icon for, or a hidden bar, goes to
// RewardTargets. EffectReward allows for a null result.
Node* EmailDetail::GetPosEnd(REWARD_TYPE type) const {
  using enum REWARD_TYPE;
  const Ref<MiniTopbar> bar = MiniTopbar::Instance;
  const bool barShows = bar && bar->GetNode().IsActive();
  if (barShows) {
    if (type == Heart || type == HeartIntiny) return bar->objHeart.Get();
    if (type == Coins) return bar->objCoin.Get();
    if (type == Gems) return bar->objGem.Get();
    if (IsBoost(type)) return bar->imgBoost.Get();
  }
  return RewardTargets::Get().For(type);
}

void EmailDetail::ClearItemEffect() {
  for (const Ref<Node>& clone : Clones) {
    if (clone) clone->Destroy();
  }
  Clones.clear();
}

}  // namespace game
