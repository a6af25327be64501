#include "game/startup/download/DownloadBundleRestaurant.h"

#include "game/core/GameConstan.h"
#include "game/services/SkeletonIRVExample.h"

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
  ShowError(true);
}

void DownloadBundleRestaurant::CloseDownload() {
  if (!Archive::Restaurant(idRes).IsCurrent()) ShowDownloadButton(idRes, true);
  then = {};
  DownloadHandle::CloseDownload();
}

}  // namespace game
