/*
 * Moves the game to either world's map behind a progress bar. Download loads at once if the map
 * can be opened; otherwise it starts a download, and OnSavedToDisk goes on to the load. LoadScene
 * fills the bar in stages and lets the new scene in only when the bar is full.
 */
#include "game/startup/covers/LoadingController.h"

#include "engine/scene/Scenes.h"
#include "engine/text/Label.h"
#include "engine/ui/ProgressBar.h"
#include "game/core/GameConstan.h"
#include "game/startup/covers/CoveredMap.h"
#include "game/startup/covers/SceneSwitch.h"
#include "game/startup/download/DownloadBundleMap.h"
#include "game/startup/download/Installation.h"
#include "game/ui/popup/UIController.h"

namespace game {

REGISTER_COMPONENT(LoadingController);

using GameConstan::id_map1;
using GameConstan::id_map2;

void LoadingController::Download(int idScene) {
  if (idScene == id_map2) {
    const Archive map = Archive::Map2();
    if (!Installation::CanOpen(map)) return StartDownload("LoadingControl");
    Installation::UpdateWhenDue(map);
  }
  StartRoutine(LoadScene(idScene == id_map2 ? id_map2 : id_map1));
}

void LoadingController::OnDownloadError() {
  // The popup beneath lets the player retry or give up, which this cover cannot.
  if (DownloadBundleMap::Instance && !Installation::CanOpen(Archive::Map2()))
    return SetActive(false);
  MapDownloadScreen::OnDownloadError();
}

void LoadingController::OnSavedToDisk() {
  if (const Ref<CoveredMap> map = CoveredMap::Current()) map->LoadingMap(id_map2);
  // Cleared before the routine starts, because LoadScene waits while this is true and the download
  // popup exists.
  UIController::Instance->isLoadMapDone = false;
  StartRoutine(LoadScene(id_map2));
}

void LoadingController::ReturnToFirstWorld() {
  UIController::Instance->isLoadMapDone = false;
  CoveredMap::Current()->LoadingMap(id_map1);
}

Routine LoadingController::LoadScene(int idScene) {
  // The first call gets the old false and goes on; later ones end here. Nothing in this class
  // resets the flag.
  if (std::exchange(isClickLoadScene, true)) co_return;
  progressBar->SetValue(0);
  txtProgress->SetPhrase(LoadingText(0));

  co_await FillTo(0.6f, 1.5f);
  co_await Until(
      [] { return !UIController::Instance->isLoadMapDone || !DownloadBundleMap::Instance; });
  const auto load = BeginSceneLoad(idScene, /*allowActivation=*/false);
  co_await FillTo(0.85f, 1);
  // Waits for kReady rather than for the end of the load, which needs the activation granted
  // below.
  co_await Until([&] { return load->progress >= SceneLoad::kReady; });
  co_await FillTo(1, 0.5f);
  load->allowActivation = true;
}

TweenHandle LoadingController::FillTo(float fill, float seconds) {
  const auto show = [this](float value) {
    progressBar->SetValue(value);
    txtProgress->SetPhrase(LoadingText(value));
  };
  // Starting from the bar's present value joins the stages: 0.6 after 1.5 seconds, 0.85 after 1
  // more, then 1 after 0.5.
  return Tween().Number(progressBar->Value(), fill, seconds, show).IgnoreTimeScale();
}

}  // namespace game
