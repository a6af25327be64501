#pragma once

#include "game/startup/download/DownloadHandle.h"

namespace game {

/// Fetches a restaurant of the second world. `UIController::InitDownloadBundleRest` opens it.
class DownloadBundleRestaurant final : public DownloadHandle {
 public:
  static inline Ref<DownloadBundleRestaurant> Instance;

  /// Restaurant 5, 6 or 7.
  void StartDownloadRes(int idRes);

  NamePopups GetNamePopup() const override { return NamePopups::DownloadBundleRestaurant; }
  void CheckDisconnect() override;

 private:
  void OnCreated() override;
  void Reload() override { StartDownloadRes(idRes); }
  void CloseDownload() override;
  void OnSavedToDisk() override;

  int idRes = 5;
};

}  // namespace game
