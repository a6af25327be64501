/*
 * Shows an event's prize and pays it on claim. An event starts the box's flight, its landing
 * brings up the items and the claim button, and the claim grants the prizes before sending the
 * items to the top bar. The farthest item to arrive closes the popup and tells the event screen
 * below. The review bubble borrows only the item building and clean-up, so it keeps no prizes and
 * pays nothing.
 */
#include "game/events/EventRewardPopup.h"

#include "engine/assets/Resources.h"
#include "engine/input/Input.h"
#include "engine/scene/Template.h"
#include "engine/text/Label.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "game/core/CoreSignals.h"
#include "game/core/EventDispatcher.h"
#include "game/data/GrantReward.h"
#include "game/level/GameController.h"
#include "game/maphub/ButtonMap.h"
#include "game/maphub/UIMapHandle.h"
#include "game/ui/audio/AudioManage.h"
#include "game/ui/effects/EffectController.h"
#include "game/ui/effects/EffectName.h"
#include "game/ui/effects/Flights.h"
#include "game/ui/hud/MiniTopbar.h"
#include "game/ui/popup/UIController.h"
#include "game/ui/rewards/ItemRewardPopup.h"

namespace game {

REGISTER_COMPONENT(EventRewardPopup);
REGISTER_COMPONENT(EventReviewReward);

namespace {

constexpr float kBoxSeconds = 0.5f;
constexpr float kBoxSpeed = 10, kBoxArc = 4;
constexpr float kItemSpeed = 10.5f, kItemArc = -3.5f, kItemRest = 0.5f, kItemShrinkSeconds = 1;
constexpr float kSideEffect = 1.5f;  ///< World units beside the box.
constexpr float kBubbleRise = 1.5f;
constexpr int kBursts = 2;

// The ancestor itself counts as within. A null node gives false, so a press that hit nothing
// counts as outside.
bool IsWithin(const Node* node, const Node& ancestor) {
  for (; node; node = node->Parent()) {
    if (node == &ancestor) return true;
  }
  return false;
}

/// Of the event screens now open, the one of that kind.
Ref<PopupBase> OpenPopup(NamePopups kind) {
  for (const Ref<PopupBase>& popup : UIMapHandle::LstpopupInited()) {
    if (popup && popup->GetNamePopup() == kind) return popup;
  }
  return nullptr;
}

void PlayEffect(std::string_view name, Vec2 at) {
  EffectController::Instance()->RunEffectTransForm(at, name);
}

}  // namespace

void EventRewardPopup::OnCreated() {
  // The first popup created keeps the slot, and OnDestroyed empties it only for the popup that
  // holds it, so a second one going away does not unset the first.
  if (!Instance) Instance = this;
  btnClaim->clicked.Add(this, [this] { Claim(); });
  CacheBoxGifts = {Resources::LoadSprite("events/bundle1"),
                   Resources::LoadSprite("events/bundle2")};
  EventDispatcher::AddListener(EventName::ShowRewardEventPopup, this,
                               [this](Vec2 from) { ShowBox(from); });
}

void EventRewardPopup::OnDestroyed() {
  DeleteItemsReward();
  if (Instance.Get() == this) Instance = nullptr;
}

void EventRewardPopup::Show() {
  PopupBase::Show();
  // Hide does nothing while this is true, so it has to be reset for the popup to close again.
  isComplete = false;
  if (MiniTopbar::Instance) {
    MiniTopbar::Instance->onShow(true, true, true, false);
  } else {
    UIController::InitMiniTopbar(true, true, true, false);
  }
}

void EventRewardPopup::ShowBox(Vec2 from) {
  // The button and the items stay hidden until Burst, so nothing can be claimed while the box is
  // in the air.
  btnClaim->GetNode().SetActive(false);
  Parent->SetActive(false);
  const bool leaderboard = ButtonMap::Instance && ButtonMap::Instance->ShowLeaderBoard;
  // The index follows the order in which OnCreated loads the sprites: the second is for the
  // leaderboard.
  imgBoxGift->SetSprite(CacheBoxGifts[leaderboard ? 1 : 0]);
  Node& box = imgBoxGift->GetNode();
  box.SetActive(true);
  box.SetWorldPosition(from);
  // Starts at nothing and grows during the flight, which ends at the world's origin.
  box.SetScale(0);
  Tween(box).Scale(1, kBoxSeconds);
  StartRoutine(
      Flights::Parabola(&box, from, Vec2{0}, kBoxSpeed, kBoxArc, Weak([this] { Burst(); })));
}

void EventRewardPopup::Burst() {
  const Vec2 at = imgBoxGift->GetNode().WorldPosition();
  PlayEffect(EffectName::EffectLightYellow, at);
  AudioManage::PlayCongrat();
  imgBoxGift->GetNode().SetActive(false);
  for (int burst = 0; burst < kBursts; ++burst) {
    PlayEffect(EffectName::EffectDiamon, at);
    PlayEffect(EffectName::EffectBufterFly, at - Vec2{kSideEffect, 0});
    PlayEffect(EffectName::EffectDolar, at + Vec2{kSideEffect, 0});
  }
  btnClaim->GetNode().SetActive(true);
  Parent->SetActive(true);
}

// For the gallery: the popup as the box has burst.
void EventRewardPopup::ShowSample() {
  using enum REWARD_TYPE;
  for (const Reward reward : {Reward{Gems, 20}, Reward{Coins, 500}, Reward{DoubleCoins, 2}}) {
    CreateOneItems(reward);
  }
  Parent->SetActive(true);
}

// Builds and shows the item but does not add it to the prizes; that is left to CreateOneItems, so
// the review bubble can use this without owing anything.
ItemRewardPopup& EventRewardPopup::AddItem(Reward reward) {
  auto& item = Instantiate<ItemRewardPopup>("Prefabs/ItemRewardPopup", Parent.Get());
  item.SetRewardType(reward.type);
  item.SetIcon(reward.type);
  item.SetValueReward(reward.amount);
  item.GetNode().SetActive(true);
  Clones.push_back(&item);
  return item;
}

void EventRewardPopup::CreateOneItems(Reward reward) {
  AddItem(reward).txtNumber->GetNode().SetActive(true);
  prizes.push_back(reward);
}

// Drops the prizes along with their items, so a claim after this has nothing left to pay.
void EventRewardPopup::DeleteItemsReward() {
  for (const Ref<ItemRewardPopup>& item : Clones) {
    if (item) item->GetNode().Destroy();
  }
  Clones.clear();
  prizes.clear();
}

// Gems and coins have counters of their own and everything else goes to the boost icon. Without a
// top bar the items fly to the world's origin.
Vec2 EventRewardPopup::EndPoint(REWARD_TYPE type) {
  const Ref<MiniTopbar> bar = MiniTopbar::Instance;
  if (!bar) return Vec2{0};
  if (type == REWARD_TYPE::Gems) return bar->imgGem->GetNode().WorldPosition();
  if (type == REWARD_TYPE::Coins) return bar->imgCoin->GetNode().WorldPosition();
  return bar->imgBoost->WorldPosition();
}

// The popup goes once the farthest item, which is the last to land, has come to rest.
void EventRewardPopup::Claim() {
  // Only the first tap counts; Hide opens the way for the next claim.
  if (std::exchange(isClick, true)) return;
  AudioManage::PlayButtonNormalClick();
  AudioManage::PlayClickGem();
  btnClaim->GetNode().SetActive(false);
  // Paid before the flights, which only show it: quitting during them loses nothing.
  for (const Reward& prize : std::exchange(prizes, {})) {
    GrantReward(prize, {"EventReward", "Reward_Event", "Reward_Event"});
  }
  // With no item in flight, Arrive would never run to close the popup.
  if (Clones.empty()) return Hide();
  // Needs a pass of its own, because each flight below carries the final maximum. For distances of
  // 3, 7 and 5, only the item at 7 closes the popup.
  float farthest = 0;
  for (const Ref<ItemRewardPopup>& item : Clones) {
    farthest =
        std::max(farthest, glm::distance(item->GetNode().WorldPosition(), EndPoint(item->Type)));
  }
  for (const Ref<ItemRewardPopup>& item : Clones) {
    Node& node = item->GetNode();
    item->txtNumber->GetNode().SetActive(false);
    const Vec2 start = node.WorldPosition(), end = EndPoint(item->Type);
    const float distance = glm::distance(start, end);
    StartRoutine(Flights::Parabola(&node, start, end, kItemSpeed, kItemArc,
                                   Weak([this, item, distance, farthest] {
                                     After(kItemRest, Weak([this, item, distance, farthest] {
                                             // The items may have been deleted during the flight
                                             // or the rest after it.
                                             if (item) Arrive(*item, distance, farthest);
                                           }));
                                   })));
    // Takes the same path, speed and arc as the item, so the effect travels with it.
    EffectController::Instance()->MoveEffectParabol(EffectName::EffectKey, start, end, kItemSpeed,
                                                    kItemArc);
    Tween(node).Scale(0.5f, kItemShrinkSeconds).Ease(Ease::Linear);
  }
}

void EventRewardPopup::Arrive(ItemRewardPopup& item, float distance, float farthest) {
  if (MiniTopbar::Instance) MiniTopbar::Instance->UpdateTopbar();
  Tween(item).Scale(0, 0.01f);
  // The maximum is one of these same distances, so the comparison needs no tolerance. Nearer items
  // only refresh the bar and vanish.
  if (distance < farthest) return;
  AudioManage::PlayRunGem();
  Hide();
  const Ref<PopupBase> page = OpenPopup(NamePopups::EventPage);
  const Ref<PopupBase> leaderboard = OpenPopup(NamePopups::EventLeaderboard);
  // The page comes first if both are open. It closes, and its event goes out only with a
  // connection; the leaderboard stays open and is told without that check. The flag is false for
  // the page and true for the leaderboard.
  if (page) {
    page->Hide();
    if (GameController::CheckInterNet()) {
      EventDispatcher::Dispatch(EventName::ActionCompHideEventReward, false);
    }
  } else if (leaderboard) {
    EventDispatcher::Dispatch(EventName::ActionCompHideEventReward, true);
  }
  Signals().levelMapRefresh();
}

void EventRewardPopup::Hide() {
  if (isComplete) return;
  // The review bubble inherits this method but its Show never raises the bar, so it must not put
  // the bar away.
  if (MiniTopbar::Instance && GetNamePopup() == NamePopups::EventRewardPopup) {
    MiniTopbar::Instance->onHide(true);
  }
  DeleteItemsReward();
  isComplete = true;
  isClick = false;
  PopupBase::Hide();
}

// Does not call the base version, so the bubble neither listens for the box nor wires up a claim
// button.
void EventReviewReward::OnCreated() {
  if (!Instance) Instance = this;
  EventDispatcher::AddListener(EventName::ShowReviewRewardEvent, this,
                               [this](Vec2 at) { Place(at); });
  Input::Pressed().Add(this, [this](Vec2, Node* pressed) {
    if (!IsWithin(pressed, GetNode())) Hide();
  });
  // The bubble becomes a child of the page or, failing that, of the leaderboard; with neither open
  // it closes at once.
  const Ref<PopupBase> page = OpenPopup(NamePopups::EventPage);
  const Ref<PopupBase> holder = page ? page : OpenPopup(NamePopups::EventLeaderboard);
  if (!holder) return Hide();
  GetNode().SetParent(&holder->GetNode());
}

void EventReviewReward::Show() {
  if (!GetNode().IsActiveSelf()) GetNode().SetActive(true);
}

void EventReviewReward::Place(Vec2 at) {
  PosPopup = at;
  // A tap at (2, 1) puts the bubble at (2, 2.5), while PosPopup keeps the tapped point.
  GetNode().SetWorldPosition(at + Vec2{0, kBubbleRise});
}

void EventReviewReward::CreateOneItems(Reward reward) { AddItem(reward); }

// Emptied here so that the next prize is not added to the items of the last.
void EventReviewReward::OnDisabled() { DeleteItemsReward(); }

void EventReviewReward::OnDestroyed() {
  if (Instance.Get() == this) Instance = nullptr;
}

}  // namespace game
