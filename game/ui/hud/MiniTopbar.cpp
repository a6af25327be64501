/*
 * A bar of coin, gem and heart balances that is lent out by request. Showing it pushes a request
 * that names the wanted slots, and hiding it pops the latest; the slots follow whichever is on
 * top, and the bar slides away once none is left. Reward events make the icons bounce or pulse.
 * Slides and pops ignore the time scale, so a paused game does not hold them up.
 */
#include "game/ui/hud/MiniTopbar.h"

#include "engine/base/Parse.h"
#include "engine/text/Label.h"
#include "engine/ui/Image.h"
#include "game/core/CoreSignals.h"
#include "game/core/EventDispatcher.h"
#include "game/core/GameConstan.h"
#include "game/core/setting/Navigation.h"
#include "game/core/util/GameSupportUI.h"
#include "game/ui/hud/HeartSlot.h"
#include "game/ui/hud/IconBounce.h"
#include "game/ui/hud/LevelBarMarks.h"
#include "game/ui/hud/ResoureMapHandle.h"

namespace game {
namespace {

constexpr float kShownY = 315;
constexpr float kHiddenY = 510;
/// Just clear of the level's top bar, which keeps to the top 90 units.
constexpr float kUnderLevelBarY = 232;
constexpr float kSlideSeconds = 0.4f;
constexpr float kCountSeconds = 0.5f;
/// A slot pops up past its size and settles back, in steps of this long.
constexpr float kPopStep = 0.08f, kPopOvershoot = 1.08f;

}  // namespace

REGISTER_COMPONENT(MiniTopbar);

void MiniTopbar::OnCreated() {
  using EventDispatcher::AddListener;
  Instance = this;
  ResoureMapHandle::ChangeUICoin(*imgCoin);
  Signals().balancesChanged.Add(this, [this] { UpdateTopbar(); });
  AddListener(EventName::PlusCoin, this, [this] { IconBounce::Of(*imgCoin).Pulse(); });
  AddListener(EventName::PlusGem, this, [this] { IconBounce::Of(*imgGem).Pulse(); });
  AddListener(EventName::AnimCoinTopbar, this, [this] { IconBounce::Of(*imgCoin).Bounce(); });
  AddListener(EventName::AnimGemTopbar, this, [this] { IconBounce::Of(*imgGem).Bounce(); });
  AddListener(EventName::PlusHeart, this, [this] {
    updateHeart();
    IconBounce::Of(*imgHeart).Bounce();
  });
}

void MiniTopbar::OnDisabled() {
  // Another bar may have taken over by now, and its claim must stand.
  if (Instance == this) Instance = nullptr;
}

// The unnamed third flag has no effect, here or in GiveBack.
void MiniTopbar::onShow(bool showCoin, bool showGem, bool, bool showHeart) {
  ShowFor({showCoin, showGem, showHeart}, false);
}

void MiniTopbar::GiveBack(bool showCoin, bool showGem, bool, bool showHeart) {
  ShowFor({showCoin, showGem, showHeart}, true);
}

void MiniTopbar::ShowFor(Request request, bool together) {
  // A slide still running from an earlier hide would carry the bar out of sight again.
  slide.Kill();
  // Must come before the new pop starts, because ShowSlots stops the current one and resets the
  // scales.
  ShowSlots(requests.emplace_back(request));
  popUp = StartRoutine(together ? PopTogether() : AnimWhenShowShop());
  // A bar that is already up only changes its slots. It keeps its place, which may be the one
  // under the level's bar.
  if (std::exchange(show, true)) return;
  GetNode().position.y = kShownY;
  ResoureMapHandle::ChangeUICoin(*imgCoin);
  ResetTopbar(false);
}

void MiniTopbar::onHide(bool ShowTopbarMap) {
  if (!requests.empty()) requests.pop_back();
  // After requests for coins and then gems, one hide brings the coins back. When none is left the
  // current slots are asked for again, so that the bar does not slide away empty, while a pop in
  // progress is still ended.
  ShowSlots(requests.empty() ? Request{showingCoin, showingGem, showingHeart} : requests.back());
  if (!show || !requests.empty()) return;

  show = false;
  slide = Tween().MoveY(kHiddenY, kSlideSeconds).IgnoreTimeScale();
  // Over a screen that covers the map, a popup that took the bar leaves the map's bars away.
  const bool mapCovered = IsOpen(NamePopups::UIAchievement) || IsOpen(NamePopups::DailyTask) ||
                          IsOpen(NamePopups::SeasonPassControl);
  if (ShowTopbarMap && !mapCovered) EventDispatcher::Dispatch(EventName::ShowNavi);
  if (GameSetting::STATUSGAME == STATUSGAME::SceneDecorate) {
    // Given up first, so that the bar cannot be reached through it while it is being destroyed.
    Instance = nullptr;
    GetNode().Destroy();
  }
}

void MiniTopbar::SitUnderLevelBar() {
  if (!LevelBarMarks::Get().InLevel()) return;
  slide.Kill();
  GetNode().position.y = kUnderLevelBarY;
}

void MiniTopbar::ShowSlots(Request request) {
  // A pop left running would go on scaling the slots after the reset below.
  popUp.Stop();
  // The flags are remembered for onHide, which needs them when no request is left.
  objCoin->SetActive(showingCoin = request.coin);
  objGem->SetActive(showingGem = request.gem);
  objHeart->SetActive(showingHeart = request.heart);
  for (Node* slot : {&*objCoin, &*objGem, &*objHeart}) {
    Tween(slot).KillAll();
    slot->SetScale(1);
  }
}

/// The slots pop up one after another, each a little slower than the one before.
Routine MiniTopbar::AnimWhenShowShop() {
  constexpr float kGap = 0.02f;
  constexpr float kCloseButtonHaste = 25;
  const std::pair<Ref<Node>, float> slots[] = {{objCoin, 1}, {objGem, 1.2f}, {objHeart, 1.3f}};
  // Hidden slots are shrunk as well; ShowSlots returns them to full size before they can appear
  // again.
  for (const auto& [slot, haste] : slots) slot->SetScale(0);

  float step = 0;
  float runUp = 0;
  for (const auto& [slot, haste] : slots) {
    if (!slot->IsActiveSelf()) continue;
    step += kPopStep;
    // The haste is at least 1, so the swell is over by the time the wait of a full `step` ends.
    // The second slot, for instance, swells for 0.16 / 1.2 = 0.13 seconds.
    Tween(slot).Scale(kPopOvershoot, step / haste).IgnoreTimeScale();
    co_await RealSeconds(step);
    Tween(slot).Scale(1, step).IgnoreTimeScale();
    // Waits for the gap alone, so the next slot starts while this one is still settling.
    co_await RealSeconds(kGap);
    runUp += 2 * step + kGap;
  }
  // With all three slots the steps are 0.08, 0.16 and 0.24, so `runUp` is 0.18 + 0.34 + 0.5 = 1.02
  // and the event carries about 0.04.
  EventDispatcher::Dispatch(EventName::animShowbtncloseShop, runUp / kCloseButtonHaste);
}

// Takes 0.16 seconds in all, and unlike the staggered pop dispatches no event.
Routine MiniTopbar::PopTogether() {
  const Ref<Node> slots[] = {objCoin, objGem, objHeart};
  for (const Ref<Node>& slot : slots) {
    slot->SetScale(0);
    Tween(slot).Scale(kPopOvershoot, kPopStep).IgnoreTimeScale();
  }
  co_await RealSeconds(kPopStep);
  for (const Ref<Node>& slot : slots) Tween(slot).Scale(1, kPopStep).IgnoreTimeScale();
}

void MiniTopbar::ResetTopbar(bool playAnim) {
  ShowBalance(*txtCoin, GameConstan::GetCoin(), playAnim);
  ShowBalance(*txtGem, GameConstan::GetGem(), playAnim);
  updateHeart();
  // The map's bar lies underneath, and must be right by the time that it shows again.
  After(Time::kFixedStep, [] { Signals().rewardPaid(); });
}

void MiniTopbar::ShowBalance(Label& label, int balance, bool count) {
  // A count still in progress would write over the new text.
  Tween(label).KillAll();
  // Counting starts from the number on display; text that is no number counts as 0.
  const int shown = ToInt(label.Text()).value_or(0);
  if (count && shown != balance) {
    GameSupportUI::OnPlayCountEffect(shown, balance, kCountSeconds, label);
  } else {
    label.SetText(std::to_string(balance));
  }
}

// Shows the numbers passed in instead of the player's balances, and without counting up. The heart
// number has to be written after updateHeart, which puts the actual count on the same label.
void MiniTopbar::SetCurrentCoinGemBoost(int numCoin, int numGem, int, int numHeart) {
  updateHeart();  // Now, so that its next tick finds nothing to correct.
  ShowBalance(*txtCoin, numCoin, false);
  ShowBalance(*txtGem, numGem, false);
  ShowBalance(*hearts->txtHeart, numHeart, false);
}

void MiniTopbar::updateHeart() { hearts->updateHeart(); }

}  // namespace game
