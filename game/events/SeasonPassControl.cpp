/*
 * Runs the season pass screen: it builds the row of tiers and the last gift once, then refreshes
 * them at each opening. The level and its points come from PointSeasonPass, and isUnlockNextLevel
 * there says that a newly reached tier has yet to be celebrated. When it is set, UpdateProgress
 * starts a chain of routines: AnimEffectUnlockLevel fills the bar, AnimunLock opens the old lock
 * and clears the flag, and AnimLock closes a lock on the new frontier. A purchase runs a second
 * chain, from AwaitPurchaseShown through PlayPurchase to the gift, and PlayingPurchaseSSP keeps
 * the screen open meanwhile.
 */
#include "game/events/SeasonPassControl.h"

#include "engine/particles/Particles.h"
#include "engine/skeleton/Skeleton.h"
#include "engine/storage/Prefs.h"
#include "engine/time/WallClock.h"
#include "engine/ui/Afterimage.h"
#include "engine/ui/Image.h"
#include "engine/ui/ProgressBar.h"
#include "engine/ui/ScrollView.h"
#include "game/core/EventDispatcher.h"
#include "game/core/Lessons.h"
#include "game/core/PlayerPrefKey.h"
#include "game/core/setting/Tutorials.h"
#include "game/data/events/SeasonPassRules.h"
#include "game/data/save/DataManager.h"
#include "game/data/save/PointSeasonPass.h"
#include "game/data/tables/ConnectDB.h"
#include "game/events/LastGiftSSP.h"
#include "game/events/SeasonPassItem.h"
#include "game/level/GameManage.h"
#include "game/map/ManageLevel.h"
#include "game/rewards/RewardIAP2020.h"
#include "game/ui/audio/AudioManage.h"
#include "game/ui/hud/MiniTopbar.h"
#include "game/ui/popup/UIController.h"
#include "game/ui/popup/UIWarningHandle.h"
#include "game/ui/text/TextStyle.h"

namespace game {

REGISTER_COMPONENT(SeasonPassControl);
REGISTER_COMPONENT(TutSeasonpoint);

namespace {

using namespace SeasonPassRules;
using PointSeasonPass::isUnlockNextLevel;

constexpr char kCountTime[] = "CountTime";
/// The tier whose picture the badge shows, so that a second opening need not draw it again.
constexpr char kCurentItemSpecial[] = "CurentItemSpecial";
constexpr Sound kTierReached{"tier_reached"};
constexpr Sound kLockOpen{"lock_open"};
constexpr float kScrollSeconds = 0.3f;
constexpr float kLineParted = 210;

int Reached() { return PointSeasonPass::GetCurrentLevel(); }

// The level is a pointer because it is optional: with null, only the figures and the bar change.
void ShowProgress(const Progress& progress, ProgressBar& bar, TextStyle& points, TextStyle* level) {
  points.ChangeContent(fmt::format("{}/{}", progress.points, progress.cost));
  bar.SetValue(progress.Fill());
  if (level) level->ChangeContent(progress.level);
}

}  // namespace

void SeasonPassControl::OnCreated() {
  if (!Instance) Instance = this;
  CreateTiers();
  // Noted before the effect first flies, since each flight moves the node and the next one must
  // start from here again.
  PosStartEffectFly = EffectFlyLevel->WorldPosition();
  EffectFlyLevel->SetActive(false);
}

void SeasonPassControl::CreateTiers() {
  const int tiers = SeasonPassRules::Tiers();
  for (int id = 0; id < tiers; ++id) {
    Node& node = InstantiateInactive("Prefabs/ItemSeasonPass", Content.Get());
    SeasonPassItem& cell = node.Require<SeasonPassItem>();
    // The cell looks up its table rows by ID in OnCreated, so the ID has to be in place before
    // SetActive wakes it.
    cell.ID = id;
    cell.specialReward = ConnectDB::SeasonPassData.at(id).SpecialReward;
    node.SetActive(true);
    // Cells are added in ID order, so a tier's index in lstClone is its ID. Cell and the search
    // for the next highlight rely on this.
    lstClone.emplace_back(cell);
  }
  Node& gift = InstantiateInactive("Prefabs/LastGiftSSP", Content.Get());
  CloneLastGift = &gift.Require<LastGiftSSP>();
  for (const LastGiftSSPData& row : ConnectDB::LasGiftSSPData) {
    // Each row overwrites the one before, so with several rows the last one counts.
    CloneLastGift->ID = row.ID;
    CloneLastGift->Point = row.Point;
  }
  gift.SetActive(true);
  CloneLastGift->UpdateUIRewardBuy();
  CloneLastGift->UpdateUI();
}

void SeasonPassControl::OnEnabled() {
  DoneAnimLock = false;
  UpdateProgress();
  EventDispatcher::Dispatch(EventName::HideNavi);
  UIController::InitMiniTopbar(true, true, false, true);
  SetActiveFlagX3();
  CountDownTime();
  ScrollItem();
  // Zero seconds sets the gold at once; a later unlock moves it with a tween.
  UpdateTrack(0);
  AnimUnlock->SetActive(false);
  Unlockpp->SetActive(false);
  const bool onSale = !IsBought() && !IsPastSeason();
  imgActive->SetActive(!IsBought());
  btn2->SetActive(onSale);
  if (CloneLastGift) CloneLastGift->UpdateUI();
  SetActiveMap(false);
  // Cleared at opening; a tier that goes out of view with a reward still to claim sets it again.
  isShownotice = false;
  CaculaterItemSpecialReward();
  if (!GameSetting::HasTutorial(PlayerPrefKey::TUTORIAL_SSP)) {
    Lessons::Start(TypeMoreTutorial::TutorialSSP);
  }
  PlayingPurchaseSSP = false;
}

void SeasonPassControl::OnDisabled() {
  CancelTimer(kCountTime);
  SetActiveMap(true);
  if (const Ref<MiniTopbar> bar = MiniTopbar::Instance; bar && bar->show) bar->onHide(true);
  Log::Info("isShownotice: {}", isShownotice);
  EventDispatcher::Dispatch(EventName::ShowNavi);
}

void SeasonPassControl::OnDestroyed() { Prefs::DeleteKey(kCurentItemSpecial); }

void SeasonPassControl::Hide() {
  if (PlayingPurchaseSSP) return;
  AudioManage::PlayButtonClose();
  Conceal();
}

void SeasonPassControl::UpdateProgress() {
  Log::Info("CURENT LEVEL: {}", Reached());
  // While an unlock is pending, ProgressNow is told so, and the routine started below moves the
  // bar on to the next tier itself.
  const Progress progress = ProgressNow(isUnlockNextLevel);
  ShowProgress(progress, *imgFillProgress, *txtProgress, txtLevel.Get());
  if (isUnlockNextLevel) StartRoutine(AnimEffectUnlockLevel());
}

// Triple points from the tier where the table says, for a stage won at its first try.
void SeasonPassControl::SetActiveFlagX3() {
  const LastGiftSSPData* gift = SeasonPassRules::LastGift();
  // Without a gift row there is no threshold to compare with, and the flag stays hidden.
  FlagX3->SetActive(GameManage::UserinteractWinlose == SeasonPassTryResult::ResultWinFirst &&
                    gift && Reached() >= gift->levelx3Point);
}

void SeasonPassControl::CountDownTime() {
  StampStart();
  // Cancelling first keeps a single countdown running, however often this is called.
  CancelTimer(kCountTime);
  StartTimer(kCountTime, 0, 1, [this] { CountTime(); });
}

void SeasonPassControl::CountTime() {
  const auto start =
      DateTime::Parse(DataManager::GetDataModel().dataSeasonPass.SSP_TIME_START.Get());
  // A start that cannot be parsed leaves the text as it was, and the timer tries again at its next
  // tick.
  if (!start) return;
  const TimeSpan left = End(*start) - WallClock::UtcNow();
  if (const auto text = Countdown(left)) txtCountdown->ChangeContent(*text);
  // The text is written before the timer stops, so the last tick can still change it.
  if (left < TimeSpan{}) CancelTimer(kCountTime);
}

void SeasonPassControl::SetActiveMap(bool active) {
  const Ref<ManageLevel> map = ManageLevel::Instance;
  if (!map) return;
  // Asleep under the pass, the map still shows, dimmed, as it does under the shop: a picture of it
  // stands in its place until it wakes. Gone, it left the pass in a plain dark window.
  if (mapPicture) mapPicture->Destroy();
  // Any earlier picture is gone by now, so repeated calls leave one at most, and waking the map
  // leaves none.
  mapPicture = active ? nullptr : &Afterimage::Stand(map->GetNode(), map->GetNode());
  map->SetActive(active);
}

// Returns null outside the row, which callers use on purpose: AnimunLock asks for the tier before
// the reached one, -1 at level 0, and AnimLock for one past the end.
Ref<SeasonPassItem> SeasonPassControl::Cell(int id) const {
  return id >= 0 && id < std::ssize(lstClone) ? lstClone[id] : nullptr;
}

/// Puts `tier` second from the left, or as near as the ends allow.
void SeasonPassControl::ScrollToTier(float tier, float seconds) {
  // Tier 5 gives 174 * 4 = 696, which leaves tier 4 at the left edge.
  ViewPort->ScrollTo({kTierWidth * (tier - 1), 0}, seconds);
}

void SeasonPassControl::UpdateTrack(float seconds) {
  constexpr float kPadding = 4, kShortOfLock = 8;
  const int tiers = static_cast<int>(lstClone.size());
  // A pending unlock holds the gold back by one tier until its lock has opened. With level 3
  // reached the frontier is 3 and the gold ends at 4 + 174 * 4 - 8 = 692; while pending it is 2
  // and ends at 518.
  const int frontier = std::min(isUnlockNextLevel ? Reached() - 1 : Reached(), tiers - 1);
  const bool whole = IsLastGiftReached() && !isUnlockNextLevel;
  const float end = whole ? Content->Size().x
                          : kPadding + kTierWidth * static_cast<float>(frontier + 1) - kShortOfLock;
  // A tween still under way would go on pulling the width toward its old end.
  Tween(trackFill).KillAll();
  if (seconds <= 0) {
    trackFill->SetSize({end, trackFill->Size().y});
  } else {
    Tween(trackFill).Size({end, trackFill->Size().y}, seconds);
  }
}

void SeasonPassControl::ScrollItem() {
  const int reached = Reached();
  // Past the last tier there is no frontier cell to show, and the view stays where it is.
  if (reached >= std::ssize(lstClone)) return;
  ScrollToTier(static_cast<float>(isUnlockNextLevel ? reached - 1 : reached), kScrollSeconds);
}

void SeasonPassControl::ScrollItemSpecial() {
  AudioManage::PlayButtonNormalClick();
  // With no highlighted tier the badge shows the gift, which stands right after the last tier, at
  // the index equal to the number of tiers.
  const int id = CurrentItemSpecial ? CurrentItemSpecial->ID : static_cast<int>(lstClone.size());
  ScrollToTier(static_cast<float>(id), kScrollSeconds);
}

void SeasonPassControl::CaculaterItemSpecialReward() {
  const int reached = Reached();
  const LastGiftSSPData* gift = SeasonPassRules::LastGift();
  // The gift is next, so the badge shows it and reads Max.
  if (gift && gift->ID == reached + 1) {
    txtLevelSpcialReward->ChangeContent("Max");
    imgRewardSpecial->SetSprite(CloneLastGift ? CloneLastGift->Sprite() : nullptr);
    // Forgets the pictured tier, so that the next highlight is drawn even if it is the same one as
    // before.
    shownSpecial = -1;
    CurrentItemSpecial = nullptr;
    DoneAnimLock = false;
    return;
  }
  CurrentItemSpecial = nullptr;
  // The cells run in ID order, so the first match is the nearest. With level 4 reached and
  // highlights at 3, 8 and 12, the badge shows 8.
  for (const Ref<SeasonPassItem>& cell : lstClone) {
    if (cell->specialReward && cell->ID > reached) {
      CurrentItemSpecial = cell;
      break;
    }
  }
  // With no highlight left before the last gift, the badge shows the gift.
  if (!CurrentItemSpecial) {
    txtLevelSpcialReward->ChangeContent(gift ? gift->ID : 0);
    imgRewardSpecial->SetSprite(CloneLastGift ? CloneLastGift->Sprite() : nullptr);
    shownSpecial = -1;
  } else {
    txtLevelSpcialReward->ChangeContent(CurrentItemSpecial->ID);
    // Drawn once for each highlight; a save that kept the last screen's choice says nothing of
    // this one.
    if (shownSpecial != CurrentItemSpecial->ID) {
      // Borrows the picture that the cell chose for its premium reward in OnCreated, so the cells
      // must exist by now.
      imgRewardSpecial->SetSprite(CurrentItemSpecial->SpecialSprite());
      shownSpecial = CurrentItemSpecial->ID;
      Prefs::SetInt(kCurentItemSpecial, shownSpecial);
    }
  }
  DoneAnimLock = false;
}

void SeasonPassControl::ShowPanel(Node& panel) { panel.SetActive(true); }

void SeasonPassControl::Clickbtn1() {
  AudioManage::PlayButtonNormalClick();
  ShowPanel(*HowDoesItWork);
}

// The pass is sold only while its season runs.
void SeasonPassControl::Clickbtn2() {
  AudioManage::PlayButtonNormalClick();
  if (!IsBought() && !IsPastSeason()) ShowPanel(*IAPSeasonPass);
}

void SeasonPassControl::Clickbtn3() {
  AudioManage::PlayButtonNormalClick();
  ShowPanel(*TutSeasonpoint);
}

void SeasonPassControl::Clickbtn10() {
  // Once there is nothing to sell, the same button tells where points come from instead.
  if (IsBought() || IsPastSeason()) return Clickbtn3();
  Clickbtn2();
}

void SeasonPassControl::Clickbtn11() { Clickbtn3(); }

void SeasonPassControl::HideWarning() {
  if (const Ref<UIWarningHandle> bubble = UIWarningHandle::Instance) bubble->Hide();
}

Node& SeasonPassControl::BubbleAt(const Node& anchor) {
  // One node serves all bubbles and is moved to each new anchor, so the returned node keeps its
  // place only until the next call.
  Node* place = GetNode().Find("bubbleAnchor");
  if (!place) place = &Node::Create("bubbleAnchor", &GetNode());
  place->SetWorldPosition(anchor.WorldPosition());
  return *place;
}

void SeasonPassControl::ActiveEfIconLevelAndBtnActive(bool effect, bool buyButton) {
  EffectFlyLevel->SetActive(effect);
  btn2->SetActive(buyButton);
  // Bought: the locks open once what the purchase brought has been shown.
  if (!effect && !buyButton && IsBought() && !std::exchange(purchaseAwaited, true)) {
    StartRoutine(AwaitPurchaseShown());
  }
}

Routine SeasonPassControl::AwaitPurchaseShown() {
  co_await NextFrame();
  // Waits until the reward popup is gone and the buying panel is closed, as either would cover the
  // track.
  co_await Until([this] { return !RewardIAP2020::Instance && !IAPSeasonPass->IsActiveSelf(); });
  purchaseAwaited = false;
  EffectFlyLevel->SetActive(false);
  imgActive->SetActive(false);
  StartAnimPurchaseSSP();
}

void SeasonPassControl::StartAnimPurchaseSSP() {
  // Set here rather than in the routine, which begins by waiting a frame, so that Hide is refused
  // from the very start.
  PlayingPurchaseSSP = true;
  StartRoutine(PlayPurchase());
}

Routine SeasonPassControl::PlayPurchase() {
  co_await NextFrame();
  ViewPort->ScrollTo({0, 0}, kScrollSeconds);
  bool first = true;
  for (const Ref<SeasonPassItem>& cell : lstClone) {
    cell->PlayAnimUnLockBuy();
    // The locks open 0.2 seconds apart, without waiting for each other to finish. Twenty tiers
    // take 4 seconds, and half a second more after the first.
    co_await Seconds(0.2f);
    if (std::exchange(first, false)) {
      co_await Seconds(0.5f);
      // Glides to the far end over 5 seconds while the loop goes on opening locks.
      ViewPort->SetNormalisedPosition({1, 0}, 5);
    }
  }
  // The gift's lock ends the show, and with it the wait to close.
  if (CloneLastGift) {
    CloneLastGift->AnimPurchase();
    // The gift's Unlock clears the flag; without a gift the line after this block does it.
    co_await Until([this] { return !PlayingPurchaseSSP; });
  }
  PlayingPurchaseSSP = false;
  // The show ran on to the Grand Gift, but what it opened waits to be claimed at her own tier.
  ScrollItem();
}

Routine SeasonPassControl::AnimEffectUnlockLevel() {
  DoneAnimLock = true;
  co_await Seconds(1);
  const int reached = Reached();
  const int cost = PointSeasonPass::GetPoinLevel(reached);
  // Replays the last point of the tier just completed, whatever the real total is now: a cost of
  // 50 shows 49/50 and runs to 50/50.
  txtProgress->ChangeContent(fmt::format("{}/{}", cost - 1, cost));
  // The divisor is at least 1, so a tier that costs nothing does not divide by zero.
  imgFillProgress->SetValue(static_cast<float>(cost - 1) / static_cast<float>(std::max(cost, 1)));
  imgFillProgress->SetValue(1, 0.5f);
  effecticonlevel->Play();
  kTierReached();
  Tween(txtProgress)
      .Number(static_cast<float>(cost - 1), static_cast<float>(cost), 0.5f,
              [this, cost](float shown) {
                txtProgress->ChangeContent(fmt::format("{}/{}", static_cast<int>(shown), cost));
              });
  co_await Seconds(0.5f);
  // The celebration is over, so the bar takes up the true points toward the next tier.
  ShowProgress(ProgressNow(false), *imgFillProgress, *txtProgress, txtLevel.Get());

  // The lock to open hangs on the tier before the reached one, where UpdateUI keeps it while the
  // unlock is pending.
  const Ref<SeasonPassItem> previous = Cell(reached - 1);
  if (!previous) {
    // With no lock to open, the flag is cleared here, or the celebration would start again at the
    // next opening.
    isUnlockNextLevel = false;
    co_return;
  }
  EffectFlyLevel->SetWorldPosition(PosStartEffectFly);
  EffectFlyLevel->SetActive(true);
  co_await Tween(EffectFlyLevel)
      .MoveWorld(previous->obIconLock->WorldPosition(), 0.3f)
      .Ease(Ease::Linear);
  EffectFlyLevel->SetActive(false);
  AudioManage::PlayRunGem();
  co_await AnimunLock();
}

Routine SeasonPassControl::AnimunLock() {
  const int reached = Reached();
  const Ref<SeasonPassItem> cell = Cell(reached - 1);
  if (!cell) co_return;
  // While this is set, a cell's UpdateUI leaves the lock's scale and the parted line alone instead
  // of putting them back.
  ProgressUnlock = true;
  kLockOpen();
  // The line parts, up and down, out of the track's window.
  Tween(cell->obLineTop).MoveY(kLineParted, 0.2f).Ease(Ease::Linear);
  Tween(cell->oblineBot).MoveY(-kLineParted, 0.2f).Ease(Ease::Linear);
  cell->EffectIconLock->SetActive(true);
  cell->EffectIconLock->Play();
  Tween(cell->obIconLock).Scale(1.6f, 0.2f);
  co_await Seconds(0.4f);
  Tween(cell->obIconLock).Scale(0.6f, 0.15f);
  co_await Seconds(0.55f);
  // The open lock replaces the closed one at the top of this swell. The callback holds its own
  // reference to the cell.
  Tween(cell->obIconLock).Scale(1.5f, 0.2f).OnComplete([cell] { cell->SetIconUnlock(); });
  co_await Seconds(0.55f);
  Tween(cell->obIconLock).Scale(0, 0.2f);
  co_await Seconds(0.2f);
  cell->EffectIconLock->SetActive(false);
  cell->LockLevel->SetActive(false);
  cell->imgBlack->SetActive(false);
  // Must come before the cell is redrawn. With level 5 reached, a pending flag would put the lock
  // back on tier 4; once cleared, it belongs on tier 5.
  isUnlockNextLevel = false;
  cell->UpdateUI();
  cell->UpdateUIRewardBuy();
  cell->UpdateUIRewardFree();
  Unlockpp->SetActive(true);
  AnimUnlock->SetActive(true);
  AnimUnlock->GetNode().SetScale(1);
  AnimUnlock->Play("unlock");
  co_await Seconds(1);
  Tween(AnimUnlock).Scale(Vec2{-1.3f, 1.3f}, 0.15f);
  co_await Seconds(0.15f);
  Tween(AnimUnlock).Scale(0, 0.25f);
  co_await Seconds(0.2f);
  groupLightUnlock->SetActive(false);
  co_await Seconds(0.3f);
  co_await AnimLock();
}

Routine SeasonPassControl::AnimLock() {
  Unlockpp->SetActive(false);
  AnimUnlock->SetActive(false);
  // Hidden at the end of the last unlock, it is made ready for the next one.
  groupLightUnlock->SetActive(true);
  const int reached = Reached();
  const Ref<SeasonPassItem> cell = Cell(reached);
  // The last tier was passed, so no lock closes, and only the gold, the gift and the badge move
  // on.
  if (!cell) {
    UpdateTrack(0.3f);
    if (CloneLastGift) CloneLastGift->UpdateUI();
    CaculaterItemSpecialReward();
    ProgressUnlock = false;
    co_return;
  }
  ScrollItem();
  UpdateTrack(0.3f);
  // The lock starts from nothing and the line from its parted place. UpdateUI below keeps both,
  // because ProgressUnlock is still set.
  cell->obIconLock->SetScale(0);
  cell->obLineTop->position.y = kLineParted;
  cell->oblineBot->position.y = -kLineParted;
  cell->UpdateUI();
  cell->UpdateUIRewardBuy();
  cell->UpdateUIRewardFree();
  if (CloneLastGift) CloneLastGift->UpdateUI();
  co_await Seconds(0.3f);
  Tween(cell->obIconLock).Scale(1.5f, 0.3f);
  co_await Seconds(0.3f);
  Tween(cell->obIconLock).Scale(1, 0.2f);
  Tween(cell->obLineTop).MoveY(0, 0.2f).Ease(Ease::Linear);
  Tween(cell->oblineBot).MoveY(0, 0.2f).Ease(Ease::Linear);
  // From here on, UpdateUI may put the lock and the line at rest by itself again.
  ProgressUnlock = false;
  CaculaterItemSpecialReward();
}

void TutSeasonpoint::Hide() {
  AudioManage::PlayButtonClose();
  SetActive(false);
}

}  // namespace game
