#pragma once

#include "game/startup/download/MapDownloadScreen.h"
#include "game/ui/popup/Opening.h"

namespace game {

/// The cover behind which the game moves to the other world's map, fetching it first if need be.
/// `UIController::LoadingMap` opens it; its template is "Loading/WorldCover".
class LoadingController final : public MapDownloadScreen, public OpensWith<int> {
 public:
  /// Only while it is showing.
  static inline Ref<LoadingController> Instance;

  /// 2 asks for the second world's map, anything else for the first's.
  void Download(int idScene);
  void Opened(int idScene) override { Download(idScene); }

 private:
  void OnEnabled() override { Instance = this; }
  void OnDisabled() override { Instance = nullptr; }
  void OnDownloadError() override;
  void OnSavedToDisk() override;
  void ReturnToFirstWorld() override;
  Routine LoadScene(int idScene);
  TweenHandle FillTo(float fill, float seconds);

  bool isClickLoadScene = false;
};

}  // namespace game
