#include "game/startup/download/DownloadSceneDownload.h"

#include "game/core/GameConstan.h"
#include "game/core/setting/Bundles.h"
#include "game/core/setting/Navigation.h"
#include "game/startup/start/DataController.h"

namespace game {

REGISTER_COMPONENT(DownloadSceneDownload);

void DownloadSceneDownload::Show() {
  SetActive(true);
  Instance = this;
  StartDownload("SceneDownload");
}

void DownloadSceneDownload::OnSavedToDisk() {
  GameSetting::CheckLoadBundleRes(GameConstan::IDRes5);
  DataController::Instance->StartGame();
}

// For this launch only: the next one tries the second world again.
void DownloadSceneDownload::ReturnToFirstWorld() {
  GameSetting::IDWorldMap = GameConstan::id_map1;
  DataController::Instance->StartGame();
}

}  // namespace game
