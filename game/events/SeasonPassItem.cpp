/*
 * Draws one tier of the season track, with its premium and its free reward, and pays them out.
 * SeasonPassControl sets the ID and then wakes the cell, which copies its table rows; each later
 * showing redraws it from the reached level, the stored claim markers and whether the pass is
 * bought. Both claims pass through ReadReward, which grants, marks, shows the result as a flying
 * icon, a popup or a box, and redraws. While SeasonPassControl plays an unlock, it moves the lock
 * and the line of this cell directly, and its ProgressUnlock flag tells UpdateUI to leave them
 * alone.
 */
#include "game/events/SeasonPassItem.h"

#include "engine/particles/Particles.h"
#include "engine/particles/Trail.h"
#include "engine/skeleton/Skeleton.h"
#include "engine/text/Label.h"
#include "engine/text/Localisation.h"
#include "engine/ui/Image.h"
#include "game/core/EventDispatcher.h"
#include "game/data/events/SeasonPassRules.h"
#include "game/data/save/DataManager.h"
#include "game/data/save/PointSeasonPass.h"
#include "game/data/tables/ConnectDB.h"
#include "game/events/SeasonPassControl.h"
#include "game/events/SeasonPassPopups.h"
#include "game/ui/audio/AudioManage.h"
#include "game/ui/effects/Flights.h"
#include "game/ui/hud/MiniTopbar.h"
#include "game/ui/hud/RewardTargets.h"
#include "game/ui/popup/UIController.h"
#include "game/ui/popup/UIWarningHandle.h"
#include "game/ui/rewards/RewardIcons.h"
#include "game/ui/text/TextStyle.h"

namespace game {

REGISTER_COMPONENT(SeasonPassItem);

namespace {

using namespace SeasonPassRules;

constexpr float kFlightSeconds = 0.35f;
constexpr int kFrameFree = 26, kFramePremium = 27, kFrameRoyal = 28;
constexpr float kSmallestLabel = 18;

DataSeasonPass& Season() { return DataManager::GetDataModel().dataSeasonPass; }
int Reached() { return PointSeasonPass::GetCurrentLevel(); }

// Returned by value, yet it stands for the stored entry: ReadReward claims a reward by assigning
// to it.
StoredText Marker(int tier, bool isPurchase) {
  return isPurchase ? Season().SSP_CLAIM_BUY(tier) : Season().SSP_CLAIM_FREE(tier);
}

Color TrailColour(REWARD_TYPE type) {
  using enum REWARD_TYPE;
  if (type == HeartIntiny || type == Heart) return {0.9686f, 0.3882f, 0.3176f};
  if (type == Coins) return {1, 0.9864f, 0};
  if (type == Gems) return {1, 0.2216f, 0.9308f};
  return {0, 0.466f, 1};
}

/// A bundle's box, by its look.
std::string_view BundleSprite(std::string_view look) {
  if (look == "2") return "events/bundle2";
  if (look == "3") return "events/bundle3";
  // Covers look 1 as well as an empty or unknown one.
  return "events/bundle1";
}

}  // namespace

// Relies on ID being set already. A tier without a table row keeps the default frames and empty
// reward lists.
void SeasonPassItem::OnCreated() {
  if (const auto row = ConnectDB::SeasonPassData.find(ID); row != ConnectDB::SeasonPassData.end()) {
    TypeFameBuy = row->second.TypeFameBuy;
    TypeFameFree = row->second.TypeFameFree;
    TypeBundle = row->second.TypeBundle;
  }
  if (const auto rewards = ConnectDB::SeasonPassRewardData.find(ID);
      rewards != ConnectDB::SeasonPassRewardData.end()) {
    DicRewardBuy = rewards->second.premium;
    DicRewardFree = rewards->second.free;
  }
  GetNode().name = "tier" + std::to_string(ID);
  EffectIconLock->SetActive(false);
  animLockBuy->SetActive(false);
  // The premium picture is chosen once, here; the free one is set again with each
  // UpdateUIRewardFree.
  InitUIRewardBuy();
}

// The points may have grown, or the pass been bought, since the screen last showed.
void SeasonPassItem::OnEnabled() {
  UpdateUI();
  UpdateUIRewardBuy();
  UpdateUIRewardFree();
}

void SeasonPassItem::OnDisabled() {
  // The two flags are raised by the redraws and lowered by a claim, so one still set here means
  // that a reward was left behind.
  if (isCanClaimFree || isCanClaimBuy) SeasonPassRules::isShownotice = true;
}

bool SeasonPassItem::IsReached() const { return ID <= Reached(); }

bool SeasonPassItem::IsClaimed(bool isPurchase) const {
  return Marker(ID, isPurchase) == DataSeasonPass::kClaimed;
}

void SeasonPassItem::UpdateUI() {
  const int reached = Reached();
  const bool pending = PointSeasonPass::isUnlockNextLevel;
  txtLevel->ChangeContent(ID);
  // A tier just reached still looks ahead until its unlock has played. With level 5 pending, tier
  // 5 looks ahead and the lock hangs on tier 4; afterwards tier 5 looks reached and carries the
  // lock.
  const bool ahead = ID > reached || (pending && ID == reached);
  imgIconLevel->SetSprite(ahead ? "events/tier-ahead" : "events/tier-reached");
  imgBlack->SetActive(false);

  const LastGiftSSPData* gift = LastGift();
  const bool isLast = ID + 1 == Tiers();
  // When only the gift is left, the last tier keeps its lock until the points gathered beyond it
  // meet the gift's own cost.
  if (isLast && gift && gift->ID == reached + 1) {
    if (PointSeasonPass::GetCurrentPoint(reached + 1) < gift->Point) {
      LockLevel->SetActive(true);
      ResetIconLock();
    } else {
      imgIconLevel->SetSprite("events/tier-reached");
    }
  } else {
    const bool frontier = pending ? ID + 1 == reached : ID == reached;
    LockLevel->SetActive(frontier);
    // An earlier unlock may have left the open picture on this lock.
    if (frontier) ResetIconLock();
  }
  // An unlock cut short by closing the screen left the lock half open.
  const Ref<SeasonPassControl> screen = SeasonPassControl::Instance;
  // During an unlock the screen's routines own the scale and the line, and a reset here would make
  // them jump.
  if (!screen || !screen->ProgressUnlock) {
    obIconLock->SetScale(1);
    obLineTop->position.y = 0;
    oblineBot->position.y = 0;
  }

  if (TypeFameBuy == kFrameRoyal) {
    imgFrameBuy->SetSprite("events/frame-royal");
  } else if (TypeFameBuy == kFramePremium) {
    imgFrameBuy->SetSprite("events/frame-premium");
  } else {
    // An unknown frame is only logged, and the image keeps the sprite it had.
    Log::Info("Dien sai DB FrameBuy");
  }
  if (TypeFameFree == kFrameFree) {
    imgFrameFree->SetSprite("events/frame-free");
  } else {
    Log::Info("Dien sai DB FramFREE");
  }
}

void SeasonPassItem::InitUIRewardBuy() {
  if (ID == 0) {
    imgRewardBuy->SetSprite("events/pass-ticket");
    txtCountBuy->SetActive(false);
  } else if (DicRewardBuy.size() <= 1) {
    // An empty list stands in as a default reward, and its count stays hidden.
    const Reward reward = DicRewardBuy.empty() ? Reward{} : DicRewardBuy.front();
    imgRewardBuy->SetSprite(RewardIcon(reward.type));
    // A cosmetic is owned or not, so it shows no amount.
    txtCountBuy->SetActive(!IsCosmetic(reward.type) && !DicRewardBuy.empty());
    txtCountBuy->ChangeContent(RewardAmountText(reward));
  } else {
    if (TypeBundle.empty()) Log::Info("Dien sai DB TypeBundle");
    imgRewardBuy->SetSprite(BundleSprite(TypeBundle));
    txtCountBuy->SetActive(false);
  }
}

SpritePtr SeasonPassItem::SpecialSprite() const { return imgRewardBuy->GetSprite(); }

void SeasonPassItem::UpdateUIRewardBuy() {
  // Ownership plays no part here: without the pass, a reached and unclaimed tier still shows the
  // button, which then leads to the buying panel.
  const bool claimable = IsReached() && !IsClaimed(true);
  btnClaimBuy->SetActive(claimable);
  imgtickBuyClaimed->SetActive(!claimable && IsReached());
  ShowPremiumButton(*btnClaimBuy, IsBought());
  if (!IsBought()) {
    imgLockBuy->SetActive(true);
    // Leaves before isCanClaimBuy can be set, since a reward behind the lock is nothing the player
    // has left unclaimed.
    return;
  }
  imgLockBuy->SetActive(false);
  animLockBuy->SetActive(false);
  if (claimable) isCanClaimBuy = true;
}

// Shared with the last gift. Green and claim for holders of the pass, gold and unlock for the
// others; a button without these parts is left as it is.
void ShowPremiumButton(Node& button, bool bought) {
  if (Node* face = button.Find("face")) {
    face->Require<Image>().SetSprite(bought ? "ui/button-green" : "ui/button-gold");
  }
  if (Node* label = button.Find("face/label")) {
    TextStyle& style = label->Require<TextStyle>();
    style.ChangeStyleText(bought ? TYPE_TEXT::ButtonGreen : TYPE_TEXT::ButtonYellow);
    style.SetTerm(bought ? "SSP/claim" : "SSP/unlock");
    // The button is narrow, and some languages' word for it long.
    label->Require<Label>().minFontSize = kSmallestLabel;
  }
}

void SeasonPassItem::UpdateUIRewardFree() {
  // An empty list matches neither branch and leaves the picture as it was.
  if (DicRewardFree.size() > 1) {
    imgRewardFree->SetSprite("events/bundle1");
    txtCountFree->SetActive(false);
  } else if (!DicRewardFree.empty()) {
    const Reward reward = DicRewardFree.front();
    imgRewardFree->SetSprite(RewardIcon(reward.type));
    txtCountFree->SetActive(!IsCosmetic(reward.type));
    txtCountFree->ChangeContent(RewardAmountText(reward));
  }
  const bool claimable = IsReached() && !IsClaimed(false);
  btnClaimFree->SetActive(claimable);
  imgtickFreeClaimed->SetActive(!claimable && IsReached());
  if (claimable) isCanClaimFree = true;
}

void SeasonPassItem::ClickbtnClaimBuy() {
  AudioManage::PlayButtonNormalClick();
  if (!IsBought()) {
    if (SeasonPassControl::Instance) SeasonPassControl::Instance->Clickbtn2();
  } else if (IsReached() && !IsClaimed(true)) {
    ReadReward(DicRewardBuy, true);
    // The redraws only ever raise this flag, so the claim has to lower it.
    isCanClaimBuy = false;
  }
}

void SeasonPassItem::ClickbtnClaimFree() {
  AudioManage::PlayButtonNormalClick();
  if (!IsReached() || IsClaimed(false)) return;
  ReadReward(DicRewardFree, false);
  isCanClaimFree = false;
}

void SeasonPassItem::ClickbtnItemBuy() {
  AudioManage::PlayButtonNormalClick();
  // Reach comes before ownership, so a tier still ahead explains itself and does not open the
  // buying panel.
  if (!IsReached()) return InitTextBox(IsBought() ? 3 : 1, *PosAvar_Anim);
  if (!IsBought()) {
    if (SeasonPassControl::Instance) SeasonPassControl::Instance->Clickbtn2();
  } else if (!IsClaimed(true)) {
    ReadReward(DicRewardBuy, true);
    isCanClaimBuy = false;
  } else {
    InitTextBox(2, *PosAvar_Anim);
  }
}

void SeasonPassItem::ClickbtnItemFree() {
  AudioManage::PlayButtonNormalClick();
  if (!IsReached()) return InitTextBox(3, imgRewardFree->GetNode());
  if (!IsClaimed(false)) {
    ReadReward(DicRewardFree, false);
    isCanClaimFree = false;
  } else {
    InitTextBox(2, imgRewardFree->GetNode());
  }
}

// Any number other than 1, 2 or 3 shows nothing. The bubble stands 140 above the anchor for 1, 105
// for 2, and as high as the caller asks for 3.
void ShowSeasonPassInfo(int idTextBox, Node& anchor, float notReachedHeight) {
  std::string_view term;
  float height = 105;
  switch (idTextBox) {
    case 1:
      term = "SSP/info_item_buy_lock", height = 140;
      break;
    case 2:
      term = "SSP/info_item_free_lock";
      break;
    case 3:
      term = "SSP/info_item_claimed", height = notReachedHeight;
      break;
    default:
      return;
  }
  const Ref<SeasonPassControl> screen = SeasonPassControl::Instance;
  UIController::InitPopupWarning(UIWarningHandle::kLargeAbove,
                                 screen ? screen->BubbleAt(anchor) : anchor,
                                 Localisation::Translate(term), {0, height}, 5);
}

void SeasonPassItem::InitTextBox(int idTextBox, Node& anchor) {
  // The height depends on the node's name, so renaming PosAvar would lower its bubble from 140 to
  // 105.
  ShowSeasonPassInfo(idTextBox, anchor, anchor.name == "PosAvar" ? 140 : 105);
}

void SeasonPassItem::ReadReward(const RewardList& rewards, bool isPurchase) {
  Rewards.clear();
  for (const Reward& reward : rewards) {
    // A reward for which Grant returns nothing is left out of the show, but the slot still counts
    // as claimed.
    if (const auto shown = Grant(reward)) Rewards.push_back(*shown);
    Marker(ID, isPurchase) = DataSeasonPass::kClaimed;
  }
  // A slot may hold nothing that the pass grants: it is claimed, with nothing to show.
  if (rewards.empty()) Marker(ID, isPurchase) = DataSeasonPass::kClaimed;

  // Counts what the table lists, not what was granted: two listed rewards of which one was granted
  // still open a box, and a single one flies.
  if (rewards.size() < 2) {
    if (!Rewards.empty()) FlyItem(Rewards.front(), isPurchase);
  } else if (ID == 0 && isPurchase) {
    RewardPopupSSP::Reveal(Rewards);
  } else {
    const int look = TypeBundle == "1" ? 1 : TypeBundle == "2" ? 2 : TypeBundle == "3" ? 3 : 0;
    // A wrong look still shows what was granted, in the first box.
    if (look == 0) Log::Info("dien sai DB TypeBundle");
    BoxRewardSSP::Reveal(Rewards, look == 0 ? 1 : look);
  }
  Rewards.clear();
  // The markers are written by now, so both sides redraw with the tick in place of the button.
  UpdateUIRewardBuy();
  UpdateUIRewardFree();
}

void SeasonPassItem::FlyItem(Reward reward, bool isPurchase) {
  const Ref<SeasonPassControl> screen = SeasonPassControl::Instance;
  // The reward is already granted and marked, so without the screen only the flight is lost.
  if (!screen) return;
  const Image& icon = isPurchase ? *imgRewardBuy : *imgRewardFree;
  // The copy hangs on the screen rather than in the track, so scrolling does not carry it along.
  Node& clone = Instantiate(icon.GetNode(), &screen->GetNode());
  clone.SetWorldPosition(icon.GetNode().WorldPosition());
  // Done before the ribbon is added, which would otherwise be hidden with the other children.
  for (Node* child : clone.Children()) child->SetActive(false);

  // A ribbon behind it in the colour of what it is.
  Node& ribbon = Node::Create("trail", &clone);
  ribbon.order = -1;
  ribbon.Add<Trail>().color = TrailColour(reward.type);

  // What has no counter goes to the side menu's button, also while the bars are away.
  const Node* target = RewardTargets::Get().For(reward.type);
  if (!target && !HasCounter(reward.type)) target = RewardTargets::Get().menu.Get();
  // Without any target the icon flies to the world's origin.
  const Vec2 end = target ? target->WorldPosition() : Vec2{0};
  const REWARD_TYPE type = reward.type;
  const Ref<Node> flying = &clone;
  screen->Tween(clone).Scale(0.8f, kFlightSeconds);
  // The screen runs the flight, not this cell. The callback fires after this method has returned,
  // so it holds the node and the type by value.
  screen->StartRoutine(
      Flights::Arc(flying, clone.WorldPosition(), end, kFlightSeconds, [flying, type] {
        // Shrunk to nothing on arrival, the node stays another 0.7 seconds before it is destroyed.
        flying->SetScale(0);
        flying->Destroy(0.7f);
        if (type == REWARD_TYPE::Coins) {
          AudioManage::PlayRunCoin();
        } else {
          AudioManage::PlayRunGem();
        }
        // The bar is refreshed only on landing, although the reward was granted before take-off.
        if (const Ref<MiniTopbar> bar = MiniTopbar::Instance) bar->UpdateTopbar();
        RewardTargets::Get().landed(type);
        EventDispatcher::Dispatch(EventName::UpdateQuatinyBoost);
        if (type == REWARD_TYPE::HeartIntiny || type == REWARD_TYPE::Heart) {
          EventDispatcher::Dispatch(EventName::PlusHeart);
        } else if (type == REWARD_TYPE::Coins) {
          EventDispatcher::Dispatch(EventName::AnimCoinTopbar);
        } else if (type == REWARD_TYPE::Gems) {
          EventDispatcher::Dispatch(EventName::AnimGemTopbar);
        }
      }));
}

void SeasonPassItem::SetIconUnlock() {
  // A lock node without an image is passed over.
  if (auto* image = obIconLock->Get<Image>()) image->SetSprite("events/pass-lock-open");
}

void SeasonPassItem::ResetIconLock() {
  if (auto* image = obIconLock->Get<Image>()) image->SetSprite("events/pass-lock");
}

void SeasonPassItem::PlayAnimUnLockBuy() { StartRoutine(UnlockBuy()); }

Routine SeasonPassItem::UnlockBuy() {
  // The still lock gives way to the animated one, whose opacity is restored because the last run
  // faded it to nothing.
  imgLockBuy->SetActive(false);
  animLockBuy->SetActive(true);
  animLockBuy->GetNode().opacity = 1;
  animLockBuy->Play("unlock");
  co_await Seconds(0.5f);
  co_await Tween(animLockBuy).Opacity(0, 0.2f);
  animLockBuy->SetActive(false);
  // After 0.7 seconds the redraw gives the button its look for holders of the pass and notes a
  // reward that can now be claimed.
  UpdateUIRewardBuy();
}

}  // namespace game
