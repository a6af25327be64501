#pragma once

#include "game/startup/download/ArchiveDownload.h"
#include "game/ui/popup/PopupBase.h"

namespace engine {
class Label;
class ProgressBar;
}  // namespace engine

namespace game {

/// A popup that fetches one archive and shows how far it has come. Its template is built on
/// "Loading/DownloadPanel".
class DownloadHandle : public PopupBase {
 public:
  /// True unless a popup has begun a download and neither finished it nor been closed.
  static bool CheckStateDownload();
  /// If offline, also opens the scene's no-internet popup.
  static bool CheckInterNet();

  /// The connection was lost. The transfer is left to fail or finish on its own.
  virtual void CheckDisconnect();

 protected:
  /// Does nothing while this popup has a download under way.
  void DownloadFile(Archive archive, std::string location);
  void ShowError(bool isShown);

  virtual void Reload() = 0;
  virtual void CloseDownload();
  virtual void OnDownloadError() { ShowError(true); }
  /// The archive is installed and its versions are recorded.
  virtual void OnSavedToDisk() = 0;
  virtual void OnProgress(float progress);
  /// The player may turn to other things: for a popup that stays open after a failure.
  static void ForgetDownload();
  bool IsDownloading() const { return CorotineDownload.IsRunning(); }
  /// Drops the transfer, which then fails as any other would.
  void CancelDownload() { download.Cancel(); }
  /// After a failure: the archive came but was damaged, which no connection would mend.
  bool WasRefused() const { return download.WasRefused(); }

 private:
  Routine IEDownloadFile(Archive archive, std::string location);
  void ClickReload();

  Bound<Label> txtProgress{this, "txtProgress"};
  Bound<ProgressBar> progressBar{this, "progressBar"};
  Bound<Node> UIDowload{this, "UIDowload"};
  Bound<Node> ConnectError{this, "ConnectError"};
  Handler onReload{this, "Reload", &DownloadHandle::ClickReload};
  Handler onClose{this, "CloseDownload", &DownloadHandle::CloseDownload};
  ArchiveDownload download;
  RoutineHandle CorotineDownload;
};

/// Shows or hides the map's download button of restaurant 5, 6 or 7, if there is one.
void ShowDownloadButton(int idRes, bool isShown);

}  // namespace game
