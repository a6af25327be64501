/*
 * Plays the coin drop of a tip, then swaps the coins for a bubble that wobbles, rises and fades.
 * DropCoins awaits AnimBupble, so the two never overlap within one run.
 */
#include "game/customers/effects/ItemCoinTipDW.h"

#include "engine/skeleton/Skeleton.h"
#include "engine/ui/Image.h"
#include "game/core/Lessons.h"
#include "game/core/setting/Tutorials.h"
#include "game/ui/effects/ScaleSteps.h"
#include "game/ui/hud/ResoureMapHandle.h"

namespace game {

REGISTER_COMPONENT(ItemCoinTipDW);
REGISTER_COMPONENT(ItemPlusDishDW);

namespace {

constexpr ScaleStep kWobble[] = {{Vec2{1.1f, 0.9f}, 0.1f}, {Vec2{0.9f, 1.1f}, 0.1f}, {1, 0.1f}};
constexpr float kRise = 150;
/// The tutorial of the first tip stops the coins this far into their animation.
constexpr float kTutorialStartsAt = 1;

}  // namespace

void ItemCoinTipDW::OnCreated() { ResoureMapHandle::ChangeUICoin(*imgCoin); }

void ItemCoinTipDW::RunAnimCoinTips(bool isMin) { StartRoutine(DropCoins(isMin)); }

Routine ItemCoinTipDW::DropCoins(bool isMin) {
  const std::string_view animation = isMin ? "coin_2" : "coin_1";
  animcoinTips->SetActive(true);
  animcoinTips->timeScale = isMin ? 1.1f : 1.45f;
  animcoinTips->Play(animation);

  float seconds = animcoinTips->Duration(animation);
  if (!GameSetting::HasTutorial("TUTORIAL_TIPS")) {
    // The extra 0.2 s gives the lesson time to begin; polled too early, isTutorial would still be
    // false and the wait would end at once.
    co_await Seconds(kTutorialStartsAt + 0.2f);
    co_await Until([] { return !Lessons::isTutorial; });
    // One second of the coins had played before the lesson stopped them, so a 3 s animation has 2
    // s left.
    seconds -= kTutorialStartsAt;
  }
  co_await Seconds(seconds);
  co_await AnimBupble();
}

Routine ItemCoinTipDW::AnimBupble() {
  animcoinTips->SetActive(false);
  bupbble->opacity = 1;
  bupbble->SetActive(true);
  co_await ScaleThrough(bupbble, kWobble, Ease::Linear);
  co_await Seconds(0.35f);
  // Neither tween is awaited, so rise and fade run together and the routine ends as they start.
  Tween(bupbble).MoveY(bupbble->position.y + kRise, 0.3f).Ease(Ease::Linear);
  Tween(bupbble).Opacity(0, 0.3f).Ease(Ease::Linear);
}

}  // namespace game
