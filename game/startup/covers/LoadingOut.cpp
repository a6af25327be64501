#include "game/startup/covers/LoadingOut.h"

#include "engine/base/PerRun.h"
#include "engine/scene/Scenes.h"
#include "game/core/CoreSignals.h"
#include "game/core/EventDispatcher.h"
#include "game/core/GameConstan.h"
#include "game/core/setting/Navigation.h"
#include "game/startup/covers/SceneSwitch.h"

namespace game {

REGISTER_COMPONENT(LoadingOut);

constexpr float kFadeSeconds = 1.5f;

Ref<CoverHold>& CoverHold::Current() { return PerRun<Ref<CoverHold>>(); }

Routine LoadingOut::Reveal() {
  const int scene = Scenes::ActiveIndex();
  if (IsDecorationScene(scene)) {
    GameSetting::STATUSGAME = STATUSGAME::SceneDecorate;
    EventDispatcher::Dispatch(EventName::ActiveDecorate, true);
  }
  if (scene == kDecorationScene2) {
    co_await Until([] {
      const Ref<CoverHold> hold = CoverHold::Current();
      return !hold || hold->IsReadyToUncover();
    });
  }

  // Not awaited, so that the scene is uncovered even if the level fails to start.
  Tween().Opacity(0, kFadeSeconds).Ease(Ease::OutExpo).IgnoreTimeScale().OnComplete([this] {
    SetActive(false);
    EventDispatcher::Dispatch(EventName::SwitchScene);  // A resort's camera moves from now on.
  });
  if (scene == GameConstan::id_MainScene) Signals().gameplayDue();
}

}  // namespace game
