/*
 * Fades a cover in, loads the next scene and finishes the switch on arrival. Load hands the last
 * part to an Arrival kept for the run, since the cover may be gone by then. Arrival clears the
 * second map's cache and may open the limited offer.
 */
#include "game/startup/covers/LoadingNew.h"

#include "engine/scene/Scenes.h"
#include "game/core/CoreSignals.h"
#include "game/core/GameConstan.h"
#include "game/core/GameData.h"
#include "game/core/PlayerPrefKey.h"
#include "game/core/setting/Bundles.h"
#include "game/core/setting/Navigation.h"
#include "game/core/setting/Tutorials.h"
#include "game/startup/covers/SceneSwitch.h"
#include "game/ui/effects/EffectController.h"
#include "game/ui/popup/UIController.h"

namespace game {

REGISTER_COMPONENT(LoadingNew);

namespace {

using GameConstan::id_map1;
using GameConstan::id_map2;

constexpr float kFadeSeconds = 0.5f;
constexpr int kLastLevelWithoutOffer = 10;

bool IsLimitedOfferDue() {
  // Level 10 of the first world brings no offer, level 11 does, unless the player is at level 1 of
  // the second world without its coin tutorial.
  const bool isMeetingNewCoin = GameSetting::IDWorldMap == 2 && GameData::OnGetLevel(2) == 1 &&
                                !GameSetting::HasTutorial(PlayerPrefKey::TUTORIAL_NEW_COIN);
  return GameData::OnGetLevel(1) > kLastLevelWithoutOffer && !isMeetingNewCoin;
}

/// Finishes a switch on behalf of a cover that went with its scene.
struct Arrival : Object {
  void Expect(int from) {
    Scenes::Loaded().Add(this, [this, from](int to) { Arrive(from, to); });
  }

  void Arrive(int from, int to) const {
    // Serves one arrival only; the next Load registers it again.
    Scenes::Loaded().Remove(this);
    if (from == id_map2 && to != id_map2) GameSetting::ClearCacheMap2();
    if (IsDecorationScene(from) && (to == id_map1 || to == id_map2) && IsLimitedOfferDue()) {
      UIController::InitPopupLimitedOffer();
    }
  }
};

}  // namespace

void LoadingNew::OnEnabled() {
  // The first cover enabled keeps the place, and a second one can neither take it nor clear it
  // when disabled.
  if (!Instance) Instance = this;
}

void LoadingNew::OnDisabled() {
  if (Instance == this) Instance = nullptr;
}

void LoadingNew::LoadingData(int idScene) {
  if (!loading.IsRunning()) loading = StartRoutine(Load(idScene));
}

Routine LoadingNew::Load(int idScene) {
  imgLoading->SetActive(true);
  Tween(imgLoading).Opacity(1, kFadeSeconds).IgnoreTimeScale();
  // The tween is not awaited; this wait of equal length lets the cover become opaque before the
  // load begins.
  co_await RealSeconds(kFadeSeconds);
  LoadStatusRewardSSP();
  // Taken before the load begins, while the active index still names the scene being left.
  PerRun<Arrival>().Expect(Scenes::ActiveIndex());
  const auto load = BeginSceneLoad(idScene, /*allowActivation=*/true);
  if (EffectController::Instance()) EffectController::Instance()->ReloadCanvas();
  Signals().sceneLoadBegun();
  co_await Until([&] { return load->done; });
}

}  // namespace game
