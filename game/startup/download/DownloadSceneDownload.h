#pragma once

#include "game/startup/download/MapDownloadScreen.h"

namespace game {

/// Shown by the start scene to a player of the second world whose map is missing or outdated.
class DownloadSceneDownload final : public MapDownloadScreen {
 public:
  static inline Ref<DownloadSceneDownload> Instance;

  void Show();

 private:
  void OnDisabled() override { Instance = nullptr; }
  void OnSavedToDisk() override;
  void ReturnToFirstWorld() override;
};

}  // namespace game
