#pragma once

#include "game/startup/download/DownloadHandle.h"

namespace game {

/// Fetches the second world's map. `UIController::InitDownloadBundle` opens it.
class DownloadBundleMap final : public DownloadHandle {
 public:
  static inline Ref<DownloadBundleMap> Instance;

  /// With `isLoadNewMap` the game then moves to the second world.
  void StartDownloadMap2(std::string location, bool isLoadNewMap);

  NamePopups GetNamePopup() const override { return NamePopups::DownLoadBundleMap; }
  void CheckDisconnect() override;

 private:
  void OnCreated() override;
  void OnDestroyed() override;
  void Reload() override { StartDownloadMap2("Reload", true); }
  void CloseDownload() override;
  void OnDownloadError() override;
  void OnSavedToDisk() override;
  Routine RestartInWorld2();

  bool isLoadNewMap = false;
};

}  // namespace game
