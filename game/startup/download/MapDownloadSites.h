#pragma once

#include "engine/base/PerRun.h"
#include "game/core/Engine.h"

namespace game {

/// The map, as its downloads see it: the hand that points to the next world and the restaurants'
/// download buttons. The map's sites implement it and set themselves with `{this, Lifetime()}` as
/// they are created, so that the downloads need not know the map.
class MapDownloadSites {
 public:
  static Ref<MapDownloadSites>& Current() { return PerRun<Ref<MapDownloadSites>>(); }

  virtual void HideNewWorldHand() = 0;
  /// Refreshes the hand that points to the next world.
  virtual void SetActiveAnimhandNewWord() = 0;
  /// For restaurants 5 to 7; others have no button.
  virtual void ShowDownloadButton(int idRes, bool isShown) = 0;

 protected:
  ~MapDownloadSites() = default;
};

/// The world chooser, whose cards offer a world or that world's download.
class WorldDownloads {
 public:
  static Ref<WorldDownloads>& Current() { return PerRun<Ref<WorldDownloads>>(); }

  /// Makes each card offer what it now can.
  virtual void SetTextDownload() = 0;
  /// The second world has come: the chooser goes.
  virtual void Close() = 0;

 protected:
  ~WorldDownloads() = default;
};

}  // namespace game
