/*
 * Leads out of the start scene behind a progress bar. OnEnabled draws a random first fill so that
 * the bar does not begin empty, StartLoading runs one load at a time, and Load holds the scene
 * back until it is ready and the fill has played out.
 */
#include "game/startup/covers/ProcessLoading.h"

#include "engine/scene/Scenes.h"
#include "engine/skeleton/Skeleton.h"
#include "engine/text/Label.h"
#include "engine/ui/ProgressBar.h"
#include "game/core/GameConstan.h"
#include "game/core/setting/Effects.h"
#include "game/services/analytics/MyFirebaseTracking.h"
#include "game/startup/covers/SceneSwitch.h"
#include "game/ui/audio/AudioManage.h"

namespace game {

REGISTER_COMPONENT(ProcessLoading);

constexpr int kLeastStartPercent = 15;
constexpr int kMostStartPercent = 29;

void ProcessLoading::OnEnabled() {
  Instance = this;
  // A draw of 22 gives a fill of 0.22 and the text 22%.
  startFill = Random::Range(kLeastStartPercent, kMostStartPercent + 1) / 100.0f;
  txtProgress->SetPhrase(LoadingText(startFill));
  progressBar->SetValue(startFill, 0.2f);
  if (blur) GameSetting::setAlphaBlack(blur);
  if (imgLoading) imgLoading->SetActive(false);
  // The cover with this node name goes without the cake and its sound.
  if (GetNode().name != "LoadingDownloadData") StartRoutine(PlayCake());
}

Routine ProcessLoading::PlayCake() {
  co_await RealSeconds(0.5f);
  if (animCake) animCake->Play("animation");
  AudioManage::PlayLoadingSound();
}

void ProcessLoading::StartLoading(int nextScene) {
  // The cover is shown even when a load is already running; only the load is not started again.
  Show();
  if (!loading.IsRunning()) loading = StartRoutine(Load(nextScene));
}

Routine ProcessLoading::Load(int nextScene) {
  // Read before the load, because the name of the scene being left is needed again once the next
  // one is ready.
  const std::string sceneBeforeLoad = GameConstan::getSceneName(Scenes::ActiveIndex());
  MyFirebaseTracking::TrackLoadSceneStart(sceneBeforeLoad, GameConstan::getSceneName(nextScene));
  co_await RealSeconds(0.1f);
  LoadStatusRewardSSP();
  const auto load = BeginSceneLoad(nextScene, /*allowActivation=*/false);
  co_await Until([&] { return load->progress >= SceneLoad::kReady; });
  if (sceneBeforeLoad == "DownloadData") MyFirebaseTracking::TrackDownloadScene_Done();

  const TweenHandle filling = Tween().Number(0, 1, 1, [this](float fill) { ShowFill(fill); });
  co_await filling.IgnoreTimeScale();
  load->allowActivation = true;
  co_await Until([&] { return load->done; });
}

void ProcessLoading::ShowFill(float fill) {
  // The tween counts from 0, so without this the bar would fall back: from a start of 0.22, a fill
  // of 0.1 is ignored.
  if (fill < startFill) return;
  progressBar->SetValue(fill);
  txtProgress->SetPhrase(LoadingText(fill));
  if (imgLoading && fill > 0.99f) imgLoading->SetActive(true);
}

}  // namespace game
