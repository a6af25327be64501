#include "game/startup/download/DownloadBundleRestaurant.h"

#include "game/core/GameConstan.h"
#include "game/services/SkeletonIRVExample.h"
#include "game/startup/download/Installation.h"
#include "game/ui/popup/UIController.h"

namespace game {

REGISTER_COMPONENT(DownloadBundleRestaurant);

void DownloadBundleRestaurant::OnCreated() {
  if (!Instance) Instance = this;
  SkeletonIRVExample::Instance()->wentOffline.Add(this, [this] { CheckDisconnect(); });
}

void DownloadBundleRestaurant::StartDownloadRes(int id, std::function<void()> next) {
  idRes = id;
  then = std::move(next);
  if (!CheckInterNet()) return ShowError(true);
  ShowDownloadButton(idRes, false);
  const std::string location = idRes == GameConstan::IDRes5 ? "FRY" : fmt::format("res{}", idRes);
  DownloadFile(Archive::Restaurant(idRes), location);
}

void DownloadBundleRestaurant::OnSavedToDisk() {
  ShowDownloadButton(idRes, false);
  Hide();
  if (const auto next = std::exchange(then, {})) next();
}

void DownloadBundleRestaurant::CheckDisconnect() {
  DownloadHandle::CheckDisconnect();
  // The restaurant in place serves, once the dropped transfer has failed as any other would; its
  // update is fetched again once the line is back.
  if (Archive::Restaurant(idRes).IsInstalled() && IsDownloading()) return CancelDownload();
  ShowError(true);
}

void DownloadBundleRestaurant::OnDownloadError() {
  if (Installation::CanOpen(Archive::Restaurant(idRes))) return OnSavedToDisk();
  if (!WasRefused()) return DownloadHandle::OnDownloadError();
  // What came was damaged, which no connection would mend: the map offers it again.
  ShowDownloadButton(idRes, true);
  then = {};
  ForgetDownload();
  Hide();
  UIController::InitPopupError();
}

void DownloadBundleRestaurant::CloseDownload() {
  if (!Installation::CanOpen(Archive::Restaurant(idRes))) ShowDownloadButton(idRes, true);
  then = {};
  DownloadHandle::CloseDownload();
}

}  // namespace game
