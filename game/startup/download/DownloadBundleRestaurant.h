#pragma once

#include <functional>

#include "game/startup/download/DownloadHandle.h"

namespace game {

/// Fetches a restaurant of the second world. `UIController::InitDownloadBundleRest` opens it.
class DownloadBundleRestaurant final : public DownloadHandle {
 public:
  static inline Ref<DownloadBundleRestaurant> Instance;

  /// Restaurant 5, 6 or 7. `then` runs once the restaurant can open, not if the player closes the
  /// download first.
  void StartDownloadRes(int idRes, std::function<void()> then = {});

  NamePopups GetNamePopup() const override { return NamePopups::DownloadBundleRestaurant; }
  void CheckDisconnect() override;

 private:
  void OnCreated() override;
  void Reload() override { StartDownloadRes(idRes, then); }
  void CloseDownload() override;
  /// For a restaurant in place, opens what there is.
  void OnDownloadError() override;
  /// The archive is installed, or one in place serves while its update fails.
  void OnSavedToDisk() override;

  int idRes = 5;
  std::function<void()> then;
};

}  // namespace game
