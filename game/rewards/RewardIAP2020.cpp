/*
 * Runs the purchase reveal from fireworks to closing. Creation zooms the camera and schedules the
 * sound, ShowItems pops the items in, and FlyItemReward ends the show before the base class flies
 * them off. OnClosing comes last and raises the Closing signal.
 */
#include "game/rewards/RewardIAP2020.h"

#include "game/core/CoreSignals.h"
#include "game/core/EventDispatcher.h"
#include "game/core/setting/Navigation.h"
#include "game/core/setting/Screens.h"
#include "game/ui/audio/AudioManage.h"
#include "game/ui/hud/MiniTopbar.h"
#include "game/ui/rewards/ItemRewardIAP2020.h"
#include "game/ui/text/TextEffects.h"

namespace game {

REGISTER_COMPONENT(RewardIAP2020);

namespace {

constexpr std::array timeDelayitem{0.1f, 0.25f, 0.4f, 0.55f, 0.7f};
constexpr char kFireworkSound[] = "FireworkSound";

struct ClosingSignal : Signal<> {};

bool IsInLevel() { return GameSetting::STATUSGAME == STATUSGAME::SceneGamePlay; }

}  // namespace

Signal<>& RewardIAP2020::Closing() { return PerRun<ClosingSignal>(); }

void RewardIAP2020::OnCreated() {
  RewardReveal::OnCreated();
  if (!Instance) Instance = this;
  // The base class fades the backdrop as the items leave unless this is set, so inside a level it
  // stays.
  keepsBackdrop = IsInLevel();
  SetFireworks(true);
  StartTimer(kFireworkSound, 0.75f, 0, [] { AudioManage::PlayFireworkSound(true); });
}

void RewardIAP2020::SetFireworks(bool on) {
  EventDispatcher::Dispatch(EventName::ChangeSizeMainCamera,
                            on ? GameSetting::MaxSizeCamera : GameSetting::MinSizeCamera);
  for (const auto& firework : lstPhaohoa) firework->SetActive(on);
}

Routine RewardIAP2020::ShowItems() {
  co_await Seconds(0.2f);
  // Delays repeat after five items: the sixth (i = 5) starts at 0.1 s again, together with the
  // first.
  for (size_t i = 0; i < Clones.size(); ++i)
    PopIn(*Clones[i], timeDelayitem[i % timeDelayitem.size()], 0.25f);
  // A missing or destroyed label ends the wait, so the button still appears.
  co_await Until([text = Ref<RollingTextFade>{txtPurFade}] { return !text || text->IsComplete(); });
  ShowContinueButton(0.5f);
}

Routine RewardIAP2020::FlyItemReward() {
  // Cancelled first, or a timer still pending could start the sound after it was stopped.
  CancelTimer(kFireworkSound);
  AudioManage::PlayFireworkSound(false);
  SetFireworks(false);
  co_await Until([] { return GameSetting::isMinSizeCamera; });
  co_await RewardReveal::FlyItemReward();
}

void RewardIAP2020::OnClosing() {
  const std::vector<std::string> boughtAfterALevel{"CheckShowWelcomePack", "buyIAPSales"};
  // The whole list must match, in this order; one extra step and the player stays in the level.
  if (IsInLevel() && UserinteractBuyIAPGamePlay == boughtAfterALevel) {
    if (const Ref<MiniTopbar> bar = MiniTopbar::Instance; bar && bar->show) bar->onHide(true);
    if (const Ref<LevelExit> level = Signals().levelExit) level->CheckBackMap();
  }
  Closing()();
}

}  // namespace game
