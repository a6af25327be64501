/*
 * Leads the player from an invitation to the shop, through a mail, to claiming the gift, with one
 * button for all three steps. The step is not stored: Current works it out from the saved wallet
 * fields and mailFailed, and both UpdateAction_UI and Go ask it. OnCreated loads the reward rows
 * into two lists that share their indices. ClickbtnClaim grants the rewards at once, and
 * FlyAndClose then only animates copies before Hide gives back the navigation and the bar.
 */
#include "game/store/FirstPurchaseController.h"

#include <fmt/format.h>

#include "engine/base/Random.h"
#include "engine/scene/Template.h"
#include "engine/text/Label.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "game/core/BoostType.h"
#include "game/core/EventDispatcher.h"
#include "game/core/GameConstan.h"
#include "game/data/save/DataManager.h"
#include "game/data/sync/DataLoginUtils.h"
#include "game/data/tables/ConnectDB.h"
#include "game/maphub/ButtonMap.h"
#include "game/maphub/UIMapHandle.h"
#include "game/services/analytics/MyFirebaseTracking.h"
#include "game/services/promo/FeedbackMail.h"
#include "game/store/ShopController.h"
#include "game/ui/audio/AudioManage.h"
#include "game/ui/effects/EffectController.h"
#include "game/ui/hud/MiniTopbar.h"
#include "game/ui/hud/RewardTargets.h"
#include "game/ui/popup/NoInternet.h"
#include "game/ui/popup/UIController.h"
#include "game/ui/rewards/ItemRewardIAP2020.h"
#include "game/ui/rewards/RewardIcons.h"
#include "game/ui/text/TextStyle.h"
#include "platform/Links.h"

namespace game {

REGISTER_COMPONENT(FirstPurchaseController);

namespace {

constexpr char kReason[] = "Reward_FPE";
constexpr char kCodeCharacters[] = "0123456789ABCDEFGHIJKLMNOPQRSTUVWXYZ";
constexpr int kCodeLength = 4;
constexpr char kPlatform[] = "Android";  // What support sorts the mails by.
constexpr float kShowClaimAfter = 1;     ///< Real seconds after the mail opened.
constexpr float kFlightSeconds = 0.35f;
constexpr float kLingerAfterLanding = 0.7f;

DataCurrency& Wallet() { return DataManager::GetInstance().GetDataCurrency(); }

struct StageTexts {
  const char* title;
  const char* content;
  const char* button;
};

constexpr StageTexts kStages[] = {
    {"First Purchase Event/FPE1_Title", "First Purchase Event/FPE1_Content",
     "First Purchase Event/FPE1_Btn_Go"},
    {"First Purchase Event/FPE2_Title", "First Purchase Event/FPE2_Content",
     "First Purchase Event/FPE2_Btn_Claim"},
    {"First Purchase Event/FPE3_Title", "First Purchase Event/FPE3_Content",
     "First Purchase Event/FPE3_Btn_Claim"},
};

/// The compact bar's counter when it shows, else the map's.
const Node* BarTarget(REWARD_TYPE type) {
  // Just coins, gems and the two heart types have a counter on the bar here; a booster or a card
  // flies to the map's target even while the bar shows.
  const Ref<MiniTopbar> bar = MiniTopbar::Instance;
  if (!bar || !bar->show) return RewardTargets::Get().For(type);
  if (type == REWARD_TYPE::Coins) return &bar->imgCoin->GetNode();
  if (type == REWARD_TYPE::Gems) return &bar->imgGem->GetNode();
  if (type == REWARD_TYPE::HeartIntiny || type == REWARD_TYPE::Heart)
    return &bar->imgHeart->GetNode();
  return RewardTargets::Get().For(type);
}

void MakeCodeOnce() {
  StoredText& code = Wallet().FPE_CODE;
  // A code once saved is kept, so the popup and the mail show the same one however often the popup
  // opens.
  if (!code.empty()) return;
  std::string made;
  for (int i = 0; i < kCodeLength; ++i) made += kCodeCharacters[Random::Range(0, 36)];
  code = made;
}

}  // namespace

// Reads the code as saved, so MakeCodeOnce must have run first; OnEnabled sees to that for the
// popup's own mail.
std::pair<std::string, std::string> FirstPurchaseController::ConfirmationMail() {
  const std::string subject = fmt::format("Confirm Rewards -{}", kPlatform);
  const std::string body = fmt::format(
      "Dear Chef! \n \nYou have made your first purchase in Mellowbrook successfully.\n"
      "As a thank you, we'd love to give you a special code '{}'.\n"
      "Please send this mail to confirm the code and unlock the rewards in Mellowbrook. \n\n "
      "Thank you and keep enjoying the game.\n \n[Your id:]{}\n[User:]{}\n[Platform:]{}",
      Wallet().FPE_CODE.Get(), DataLoginUtils::SyncUserId(), Wallet().TypeUser.Get(), kPlatform);
  return {subject, body};
}

void FirstPurchaseController::OnCreated() {
  if (!Instance) Instance = this;
  ConnectDB::LoadDataFPE();
  const auto& rows = ConnectDB::firstPurchaseDatas;
  for (size_t i = 0; i < rows.size(); ++i) {
    // Row 0 goes to ParentGem and row i to ParentReward[i - 1]. The test for 0 comes first because
    // i is unsigned and 0 - 1 would wrap. With three entries in ParentReward, rows 0 to 3 get a
    // place and row 4 ends the loop, so it is neither shown nor granted.
    Node* parent = i == 0                        ? ParentGem.Get()
                   : i - 1 < ParentReward.size() ? ParentReward[i - 1].Get()
                                                 : nullptr;
    if (!parent) break;
    auto& view = Instantiate<ItemRewardIAP2020>("Prefabs/ItemRewardIAP2020", parent);
    const Reward reward{static_cast<REWARD_TYPE>(rows[i].Type), rows[i].Quantity};
    view.Show(reward);
    // The headline reward's view only lends its place to the copy that flies at the claim.
    view.GetNode().SetActive(i != 0);
    if (i == 0) txtGemAmount->SetText(RewardAmountText(reward));
    // Pushed in step with rewards: FlyAndClose uses one index for both lists.
    itemFirstPurchases.push_back(&view);
    rewards.push_back(reward);
  }
}

// The code must exist before the texts are set, as the confirmation text shows it. Returning from
// the shop activates the popup again, so a purchase made there moves it on from the invitation.
void FirstPurchaseController::OnEnabled() {
  MakeCodeOnce();
  UpdateAction_UI();
}

void FirstPurchaseController::OnDestroyed() { click = false; }

// An empty NoAds counts as no purchase yet. After that the mail is due only while it is
// unconfirmed, there is an address and no attempt has failed in this popup. With NoAds set and
// FPE_CONFIRM empty, a failed mail therefore moves the stage from Confirmation straight to Claim.
FirstPurchaseController::Stage FirstPurchaseController::Current() const {
  if (Wallet().NoAds.empty()) return Stage::Invitation;
  const bool isMailDue = Wallet().FPE_CONFIRM.empty() && HasSupportAddress() && !mailFailed;
  return isMailDue ? Stage::Confirmation : Stage::Claim;
}

const char* FirstPurchaseController::ClaimText() const {
  if (!Wallet().FPE_CONFIRM.empty()) return kStages[static_cast<int>(Stage::Claim)].content;
  // Unconfirmed at the claim means that either the mail failed or there is no address, so one flag
  // tells the two apart.
  return mailFailed ? "First Purchase Event/FPE3_Content_NotSent"
                    : "First Purchase Event/FPE3_Content_NoMail";
}

void FirstPurchaseController::UpdateAction_UI() {
  const Stage stage = Current();
  const StageTexts& texts = kStages[static_cast<int>(stage)];
  txtTitle->SetTerm(texts.title);
  const std::string headline = rewards.empty() ? "0" : std::to_string(rewards[0].amount);
  if (stage == Stage::Invitation) txtContent1->SetTerm(texts.content, {{"0", headline}});
  if (stage == Stage::Confirmation)
    txtContent1->SetTerm(texts.content, {{"0", Wallet().FPE_CODE.Get()}});
  if (stage == Stage::Claim) txtContent1->SetTerm(ClaimText());
  txtGo->SetTerm(texts.button);
  // CanClaim latches, so later refreshes neither hide the navigation twice nor ask for the bar
  // again; Hide reads it to know whether there is anything to restore.
  if (stage == Stage::Claim && !CanClaim) {
    CanClaim = true;
    EventDispatcher::Dispatch(EventName::HideNavi);
    ShowBar();
  }
}

void FirstPurchaseController::ShowBar() {
  if (std::exchange(holdsBar, true)) return;
  UIController::InitMiniTopbar(false, true, false, true);
}

void FirstPurchaseController::Go() {
  // Asked afresh at the tap, since the saved fields may have changed after the texts were set.
  switch (Current()) {
    case Stage::Invitation:
      return ClickBtnGo();
    case Stage::Confirmation:
      return ClickbtnConfirm();
    case Stage::Claim:
      return ClickbtnClaim();
  }
}

void FirstPurchaseController::ClickBtnGo() {
  AudioManage::PlayButtonNormalClick();
  UIMapHandle::OnShowShop(ShopController::TAB_IAP_BUNDLES);
  // The shop brings the popup back when it closes; it waits, hidden, until then.
  if (!ShopController::backToFirstPurchase) {
    const Ref<FirstPurchaseController> self = this;
    // Holds a reference that tests absent once the popup is destroyed, in which case a new popup
    // is made. Otherwise both switches are undone: Main, hidden at once below, and the popup
    // itself, switched off half a second later.
    ShopController::backToFirstPurchase = [self] {
      if (!self) return void(UIController::InitFirstPurchaseEvent());
      self->Main->SetActive(true);
      self->SetActive(true);
    };
  }
  Main->SetActive(false);
  StartTimer("away", 0.5f, 0, [this] { SetActive(false); });
}

void FirstPurchaseController::ClickbtnConfirm() {
  AudioManage::PlayButtonNormalClick();
  if (!GameConstan::HasInternet()) {
    // Nothing is saved here, so the stage stays Confirmation and the player can tap again.
    ShowNoInternet(/*isFPE=*/true);
    return;
  }
  const auto [subject, body] = ConfirmationMail();
  StartRoutine(AwaitMail(platform::Links::OpenMail(SupportAddress(), subject, body)));
}

// The outcome is taken by value: the routine's frame owns it, so the lambda may refer to it across
// the wait.
Routine FirstPurchaseController::AwaitMail(platform::Links::Outcome mail) {
  btnStage->interactable = false;  // A second tap would open a second mail.
  co_await Until([&] { return mail.IsKnown(); });
  btnStage->interactable = true;
  if (mail.Failed()) {
    Log::Warning("The mail that confirms the first-purchase gift did not open");
    AudioManage::PlayShowError();
    // Kept in memory, not in the save, and set before the refresh, which then finds Claim and the
    // text for a mail not sent.
    mailFailed = true;
    UpdateAction_UI();
    co_return;
  }
  Wallet().FPE_CONFIRM = "1";  // Opened: nothing waits for the mail to be sent.
  // The confirmation is stored before this delay, so closing the popup meanwhile does not bring
  // the mail stage back.
  Tween().Call(kShowClaimAfter, [this] { UpdateAction_UI(); }).IgnoreTimeScale();
}

void FirstPurchaseController::Rewarded(const Reward& reward) {
  const int amount = reward.amount;
  const int type = static_cast<int>(reward.type);
  if (reward.type == REWARD_TYPE::HeartIntiny) GameConstan::AddInfinityHeart(amount);
  // Type numbers from 1 to kBoostCount double as booster numbers. A type that matches none of the
  // tests in this method grants nothing.
  if (type >= 1 && type <= kBoostCount) Wallet().AddBooster(BoostOfNumber(type), amount);
  if (reward.type == REWARD_TYPE::Coins)
    GameConstan::AddCoin(kReason, kReason, kReason, amount, false);
  if (reward.type == REWARD_TYPE::Gems)
    GameConstan::AddGem(kReason, kReason, kReason, amount, false);
  if (reward.type == REWARD_TYPE::Card) Wallet().TotalCard = Wallet().TotalCard + amount;
  // Shown, so given: hearts up to the player's maximum.
  if (reward.type == REWARD_TYPE::Heart) GameConstan::AddHeart(amount);
}

void FirstPurchaseController::ClickbtnClaim() {
  AudioManage::PlayButtonNormalClick();
  // Stays set for the life of the popup, so a second tap while the rewards fly cannot grant them
  // twice.
  if (std::exchange(click, true)) return;
  // Read before the grants so that tracking gets before, change and after: 50 gems with a gift of
  // 30 give {50, 30, 80}.
  const int boostBefore = Wallet().TotalBoost(), gemBefore = GameConstan::GetGem();
  for (const Reward& reward : rewards) {
    Rewarded(reward);
    Wallet().FPE_CLAIM = "1";
    if (ButtonMap::Instance) ButtonMap::Instance->SetActiveButtons();
  }
  // The rewards are already granted here; the flight is for show.
  StartRoutine(FlyAndClose());
  const int boostAfter = Wallet().TotalBoost(), gemAfter = GameConstan::GetGem();
  MyFirebaseTracking::TrackClaimFPE({gemBefore, gemAfter - gemBefore, gemAfter},
                                    {boostBefore, boostAfter - boostBefore, boostAfter});
}

Routine FirstPurchaseController::FlyAndClose() {
  const Ref<EffectController> effects = EffectController::Instance();
  // Lives in the routine's frame, and the landing callbacks refer to it; the wait below keeps the
  // frame until the last copy has landed. With nothing to fly it stays 0 and the wait ends at
  // once.
  int flying = 0;
  for (size_t i = 0; i < itemFirstPurchases.size(); ++i) {
    const Ref<ItemRewardIAP2020> view = itemFirstPurchases[i];
    if (!view) continue;
    Node& copy = Instantiate(view->GetNode(), view->GetNode().Parent());
    // The headline view is inactive, and so would its copy be.
    copy.SetActive(true);
    copy.SetScale(0.7f);
    const REWARD_TYPE type = rewards[i].type;
    const Node* target = BarTarget(type);
    // Without a counter the copy still flies, to the origin, because its landing is what counts
    // flying down and lets the popup close.
    const Vec2 end = target ? target->WorldPosition() : Vec2{0};
    ++flying;
    effects->MoveReward(&copy, copy.WorldPosition(), end, kFlightSeconds, Weak([type, &flying] {
      type == REWARD_TYPE::Coins ? AudioManage::PlayRunCoin() : AudioManage::PlayRunGem();
      if (MiniTopbar::Instance) MiniTopbar::Instance->UpdateTopbar();
      RewardTargets::Get().landed(type);
      --flying;
    }),
                        true, kLingerAfterLanding);
  }
  co_await Until([&flying] { return flying <= 0; });
  co_await Seconds(kLingerAfterLanding);
  Hide();
}

void FirstPurchaseController::Hide() {
  // FlyAndClose ends here too, so a popup closed during the flight could otherwise run these steps
  // twice.
  if (std::exchange(closing, true)) return;
  AudioManage::PlayButtonClose();
  // The navigation is hidden and the bar asked for only on reaching the claim stage, so closing
  // from an earlier stage leaves both alone.
  if (CanClaim) {
    EventDispatcher::Dispatch(EventName::ShowNavi);
    if (MiniTopbar::Instance && std::exchange(holdsBar, false)) MiniTopbar::Instance->onHide(true);
  }
  PopupBase::Hide();
  if (UIMapHandle::Instance) UIMapHandle::Instance->RunAutoShowPopup();
}

}  // namespace game
