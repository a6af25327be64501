#pragma once

#include "engine/assets/Sprite.h"
#include "game/core/Engine.h"

namespace game {

/// Fills the image on its node from an address, through a cache on disk.
class RemoteImage final : public Component {
 public:
  /// Shows the cached picture at once, then fetches it again. One no wider than `minSize` pixels
  /// counts as a failure.
  void LoadImageFromURL(std::string url, int minSize = 10);
  void LoadImageFromCache(std::string_view url);

 private:
  void OnCreated() override;
  Routine Download(std::string url, int minSize);

  SpritePtr m_OriginSprite;
  RoutineHandle download;
};

/// Fills the image on its node from its `url`, without a cache.
class RemoteSprite final : public Component {
 public:
  void StartDownloadAgain();
  void Describe(Attributes& attributes) override { attributes.Add("url", url); }

 private:
  void OnStarted() override { StartDownloadAgain(); }
  Routine Download();

  std::string url;
};

}  // namespace game
