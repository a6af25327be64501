/*
 * Plays the win screen as a chain of routines: the coin row, then the food coins, the combo and
 * tip lines, and last the buttons. The item rows run beside that chain, so neither waits for the
 * other. The coin figure is shared by several steps, which all change it through CountNumcoin.
 * Stopping the routines keeps later steps from starting.
 */
#include "game/level/result/WinReveal.h"

#include "engine/particles/Particles.h"
#include "engine/skeleton/Skeleton.h"
#include "engine/text/Label.h"
#include "game/core/setting/LevelState.h"
#include "game/core/util/GameSupportUI.h"
#include "game/level/prelevel/StageCard.h"
#include "game/level/result/StarEffects.h"
#include "game/ui/audio/AudioManage.h"
#include "game/ui/text/TextStyle.h"

namespace game {

namespace {

using namespace GameSetting;

constexpr float kCountSeconds = 0.2f;
constexpr float kFadeSeconds = 0.5f;
/// For the panel to land before the first row comes.
constexpr float kOpeningSeconds = 0.25f;

}  // namespace

REGISTER_COMPONENT(WinReveal);

void WinReveal::StepShowWin(const WinOutcome& win, int seasonPoints, Buttons offers) {
  txtLevel->ChangeContent(StageTitle(win.stage));
  txtVideoCoins->ChangeContent(fmt::format("+{}", Coin_New_DW));
  stars->numberStar = win.stage;
  AnimMC->Play("popup win");
  AnimMC->AddAnimation(0, "popup win_loop", true);

  // The order must match that of Items and txtCountItem in the scene, since the three are read by
  // one index. An amount of 0 hides its row.
  amounts = {win.gems, win.card, win.key, seasonPoints};
  for (int i = 0; i < Items.Size(); ++i) Items[i]->SetActive(amounts[i] > 0);
  praise->SetActive(std::ranges::max(amounts) <= 0);
  // The screen's root is enabled before this component is.
  After(kOpeningSeconds, [=, this] { StartRoutine(ShowCoin(offers)); });
}

Routine WinReveal::ShowCoin(Buttons offers) {
  co_await PopIn(coinRow);
  // Not awaited, so the rewards pop in while the coins are still counting.
  StartRoutine(ShowRewards());
  co_await CountFoodCoins();
  if (offers.video) FadeIn(*btnAdsX2Coin, 0.2f);
  co_await ShowCombosAndTips();
  FadeIn(*btnTaptpContinue, 0);
  if (offers.upgrade) FadeIn(*btnUpgrade, 0);
}

Routine WinReveal::ShowRewards() {
  if (praise->IsActiveSelf()) co_await PopIn(praise);
  for (int i = 0; i < Items.Size(); ++i) {
    if (amounts[i] <= 0) continue;
    AudioManage::PlayOpenFood();
    co_await PopIn(Items[i]);
    Count(txtCountItem[i], amounts[i]);
  }
}

/// With the double-coin boost the figure stops half way, for the badge to double it.
Routine WinReveal::CountFoodCoins() {
  if (isDoubleCoin) {
    // With Coin_New_DW at 101 the figure stops at 50, the two parts of the badge show in turn, and
    // the count then runs from 50 to 101, so an odd coin is not lost.
    co_await CountNumcoin(Coin_New_DW / 2);
    co_await Seconds(0.1f);
    boostx2->SetActive(true);
    for (int step = 0; step < 2; ++step) {
      Tween(boostx2->Child(step)).Opacity(1, 0.3f).Ease(Ease::Linear);
      co_await Seconds(step == 0 ? 0.6f : 1.3f);
      co_await Tween(boostx2->Child(step)).Opacity(0, 0.1f);
    }
  }
  co_await CountNumcoin(Coin_New_DW);
}

Routine WinReveal::ShowCombosAndTips() {
  co_await PopIn(txtCombo_Tips[0]);
  // With 100 food coins, 20 for combos and 30 in tips, Current_Coins is 150: the figure goes from
  // 100 to 120 here and to 150 after the tip line. This count ends well within the next row's 0.6
  // seconds.
  Count(txtCombo_tipTMP[0], Coins_Combo, "+").OnComplete([this] {
    CountNumcoin(Current_Coins - Coins_Tip);
  });
  co_await PopIn(txtCombo_Tips[1]);
  Count(txtCombo_tipTMP[1], Coins_Tip, "+");
  co_await Seconds(kCountSeconds);
  CountNumcoin(Current_Coins);
}

Routine WinReveal::PopIn(Ref<Node> row) {
  for (const Ref<Particles>& effect : row->AllInChildren<Particles>()) effect->Play();
  row->SetScale(0);
  Tween(row).Opacity(1, kFadeSeconds);
  Tween(row).Scale(1.1f, 0.4f).OnComplete([=, this] { Tween(row).Scale(1, 0.2f); });
  // Lasts as long as the two scale steps, 0.4 and 0.2 seconds, so awaiting PopIn means the row has
  // settled.
  co_await Seconds(0.6f);
}

TweenHandle WinReveal::CountNumcoin(int target) {
  // Two counts must not write to the same label at once. The new one starts from the last target,
  // even if that count was cut short, and a target equal to it makes no sound.
  coinCount.Kill();
  if (target != CurrentCountCoin) AudioManage::PlayGetCoins();
  return coinCount = GameSupportUI::OnPlayCountEffect(std::exchange(CurrentCountCoin, target),
                                                      target, kCountSeconds, *txtCoins);
}

TweenHandle WinReveal::Count(Ref<Label> label, int to, std::string prefix) {
  return GameSupportUI::OnPlayCountEffect(0, to, kCountSeconds, *label, std::move(prefix));
}

TweenHandle WinReveal::FadeIn(Node& button, float delay) {
  // Cleared before the button is switched on, so that it does not flash up at full opacity.
  button.opacity = 0;
  button.SetActive(true);
  return Tween(button).Opacity(1, kFadeSeconds).Delay(delay);
}

}  // namespace game
