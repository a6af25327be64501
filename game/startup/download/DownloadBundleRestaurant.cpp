#include "game/startup/download/DownloadBundleRestaurant.h"

#include "game/core/GameConstan.h"
#include "game/services/SkeletonIRVExample.h"

namespace game {

REGISTER_COMPONENT(DownloadBundleRestaurant);

void DownloadBundleRestaurant::OnCreated() {
  if (!Instance) Instance = this;
  SkeletonIRVExample::Instance()->wentOffline.Add(this, [this] { CheckDisconnect(); });
}

void DownloadBundleRestaurant::StartDownloadRes(int id) {
  idRes = id;
  if (!CheckInterNet()) return ShowError(true);
  ShowDownloadButton(idRes, false);
  const std::string location = idRes == GameConstan::IDRes5 ? "FRY" : fmt::format("res{}", idRes);
  DownloadFile(Archive::Restaurant(idRes), location);
}

void DownloadBundleRestaurant::OnSavedToDisk() {
  ShowDownloadButton(idRes, false);
  Hide();
}

void DownloadBundleRestaurant::CheckDisconnect() {
  DownloadHandle::CheckDisconnect();
  ShowError(true);
}

void DownloadBundleRestaurant::CloseDownload() {
  if (!Archive::Restaurant(idRes).IsCurrent()) ShowDownloadButton(idRes, true);
  DownloadHandle::CloseDownload();
}

}  // namespace game
