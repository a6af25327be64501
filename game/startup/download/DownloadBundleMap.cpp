/*
 * Runs the popup that fetches the second world's map and decides where the player goes once that
 * map can open. StartDownloadMap2 hands the archive to DownloadHandle, which calls back
 * OnSavedToDisk or OnDownloadError. What follows depends on the scene: with a DataController the
 * game restarts, and otherwise the map scene makes the move or just refreshes its chooser.
 */
#include "game/startup/download/DownloadBundleMap.h"

#include "game/core/GameConstan.h"
#include "game/core/setting/Bundles.h"
#include "game/data/save/DataManager.h"
#include "game/startup/covers/CoveredMap.h"
#include "game/startup/covers/LoadingController.h"
#include "game/startup/download/Installation.h"
#include "game/startup/download/MapDownloadSites.h"
#include "game/startup/start/DataController.h"
#include "game/ui/popup/UIController.h"

namespace game {

REGISTER_COMPONENT(DownloadBundleMap);

namespace {

// This helper and the two below do nothing when their object is absent, so the callbacks can use
// them in whichever scene the popup is open.
void HideNewWorldHand() {
  if (const Ref<MapDownloadSites> map = MapDownloadSites::Current()) map->HideNewWorldHand();
}

/// Its cards say what they now offer: the download again, or the world that has come.
void RefreshChooser() {
  if (const Ref<WorldDownloads> chooser = WorldDownloads::Current()) chooser->SetTextDownload();
}

void ReleaseCover() {
  if (UIController::Instance) UIController::Instance->isLoadMapDone = false;
}

}  // namespace

void DownloadBundleMap::OnCreated() {
  if (!Instance) Instance = this;
}

void DownloadBundleMap::OnDestroyed() {
  if (const Ref<MapDownloadSites> map = MapDownloadSites::Current())
    map->SetActiveAnimhandNewWord();
}

void DownloadBundleMap::StartDownloadMap2(std::string location, bool loadNewMap) {
  HideNewWorldHand();
  // Set even if DownloadFile then finds a transfer under way and returns, so the latest request
  // decides whether the running one ends in a move.
  isLoadNewMap = loadNewMap;
  DownloadFile(Archive::Map2(), std::move(location));
}

void DownloadBundleMap::OnSavedToDisk() {
  ReleaseCover();
  if (isLoadNewMap && DataController::Instance) {
    StartRoutine(RestartInWorld2());
    return;
  }
  // A cover that is up has followed the same transfer, and makes the move itself.
  const Ref<CoveredMap> map = CoveredMap::Current();
  if (isLoadNewMap && map && !LoadingController::Instance) {
    map->LoadingMap(GameConstan::id_map2);
    UIController::LoadingMap(GameConstan::id_map2);
  }
  const Ref<WorldDownloads> chooser = WorldDownloads::Current();
  // Without a move the chooser stays open and only its cards change.
  if (isLoadNewMap && chooser) chooser->Close();
  RefreshChooser();
  Hide();
}

Routine DownloadBundleMap::RestartInWorld2() {
  co_await Seconds(1);
  GameSetting::LoadBundleMap2();
  GameSetting::CheckLoadBundleRes(GameConstan::IDRes5);
  DataController::Instance->ReStartGame();
  Hide();
}

void DownloadBundleMap::CheckDisconnect() {
  DownloadHandle::CheckDisconnect();
  RefreshChooser();
}

// A failed fetch marks the map's key as unreached, which makes CanOpen true for an earlier version
// that is still installed. The player then goes on as after a success and sees no error.
void DownloadBundleMap::OnDownloadError() {
  // The world in place serves while its update fails.
  if (Installation::CanOpen(Archive::Map2())) return OnSavedToDisk();
  DownloadHandle::OnDownloadError();
  RefreshChooser();
  if (DataController::Instance) {
    DataController::Instance->CheckDisconnect();
  } else if (WasRefused()) {
    UIController::InitPopupError();  // What came was damaged: no connection is to blame.
  } else {
    UIController::InitNoInternetMap();
  }
}

void DownloadBundleMap::CloseDownload() {
  ReleaseCover();
  RefreshChooser();
  const bool isWorld1Complete = DataManager::GetInstance().GetDataWorld(1).RewardWorld.Get() != 0;
  if (isWorld1Complete && !Archive::Map2().IsCurrent()) HideNewWorldHand();
  // The base hides the popup, so it comes last.
  DownloadHandle::CloseDownload();
}

}  // namespace game
