/*
 * Fades the win results away and flies the coin and gem icons into the small top bar. The bar
 * opens on the balances from before the win, since the sums are already paid, and is updated as
 * each icon lands. Copies of the icon trail behind it for show.
 */
#include "game/level/result/WinFlights.h"

#include "engine/ui/Image.h"
#include "game/core/EventDispatcher.h"
#include "game/core/GameConstan.h"
#include "game/ui/audio/AudioManage.h"
#include "game/ui/effects/EffectController.h"
#include "game/ui/hud/MiniTopbar.h"
#include "game/ui/popup/UIController.h"

namespace game {

namespace {

constexpr float kFlightSeconds = 0.25f;
constexpr int kClones = 3;

}  // namespace

REGISTER_COMPONENT(WinFlights);

Routine WinFlights::FlyCoinGem(int coins, int gems) {
  UIController::InitMiniTopbar(true, gems > 0, false, false);
  const Ref<MiniTopbar> bar = MiniTopbar::Instance;
  bar->SetCurrentCoinGemBoost(GameConstan::GetCoin() - coins, GameConstan::GetGem() - gems, 0, 0);
  Lift(*imgCoinfly, *imgCoins);
  if (gems > 0) Lift(*imgGemfly, *imgGems);

  // The banner clears the way for the bar first; the results go last.
  float delay = 0;
  // Three groups start to fade at 0, 0.4 and 0.8 seconds and are gone at 1.0, within the 1.2
  // seconds before the coins take off. A fourth would still be fading then.
  for (const Ref<Node>& group : GroupobjHide) {
    Tween(group).Opacity(0, 0.2f).Delay(delay);
    delay += 0.4f;
  }
  co_await Seconds(1.2f);

  AudioManage::PlayClickCoin();
  Fly(*imgCoinfly, bar->imgCoin->GetNode(), EventName::AnimCoinTopbar, AudioManage::PlayRunCoin);
  if (gems > 0) {
    co_await Seconds(0.4f);
    AudioManage::PlayClickGem();
    Fly(*imgGemfly, bar->imgGem->GetNode(), EventName::AnimGemTopbar, AudioManage::PlayRunGem);
  }
  co_await Seconds(1.8f);
  bar->onHide(false);
}

/// The flier takes the icon's place, and stays when the panel fades.
void WinFlights::Lift(Node& flier, const Node& icon) {
  flier.SetWorldPosition(icon.WorldPosition());
  flier.SetActive(true);
}

void WinFlights::Fly(Node& icon, const Node& target, EventName landed, const Sound& landing) {
  // Taken once, before the icon sets off, so that the copies leave from where it stood.
  const Vec2 start = icon.WorldPosition();
  StartRoutine(FlyClones(icon, start, target.WorldPosition()));
  const auto land = Weak([flier = Ref{icon}, landed, landing] {
    flier->SetActive(false);
    EventDispatcher::Dispatch(landed);
    landing();
    MiniTopbar::Instance->UpdateTopbar();
  });
  EffectController::Instance()->MoveFood(icon, start, target.WorldPosition(), kFlightSeconds, land);
}

Routine WinFlights::FlyClones(Ref<Node> icon, Vec2 start, Vec2 end) {
  std::vector<Ref<Node>> clones;
  for (int i = 0; i < kClones; ++i) {
    clones.emplace_back(Instantiate(*icon, icon->Parent()))->SetScale(1 - 0.1f * i);
  }
  // The icon lands after 0.25 seconds. The copies, at scales 1, 0.9 and 0.8, leave 0.1 seconds
  // apart and land at about 0.35, 0.45 and 0.55. They carry no landing callback, so each flight
  // updates the bar once.
  for (const Ref<Node>& clone : clones) {
    co_await Seconds(0.1f);
    EffectController::Instance()->MoveFood(clone, start, end, kFlightSeconds, {}, true);
  }
}

}  // namespace game
