#pragma once

#include <optional>

#include "engine/text/Phrase.h"
#include "game/startup/download/ArchiveDownload.h"

namespace engine {
class Label;
class ProgressBar;
}  // namespace engine

namespace game {

/// A whole screen that fetches the second world's map behind a megabyte counter. It tries again
/// after every failure, and from the first one on, or once the download has taken a while, offers
/// the way back to the first world.
class MapDownloadScreen : public Component {
 public:
  /// "Downloading... 7.5/30MB". Without a total it shows only what has arrived.
  static engine::Phrase ProgressText(uint64_t bytes, std::optional<uint64_t> total);

  /// Starts the download again, if one is wanted and none is running.
  void Reload();

 protected:
  void StartDownload(std::string location);
  /// Opens the world that is in place, if one is; else after a moment retries if online and
  /// otherwise opens the no-internet popup.
  virtual void OnDownloadError();
  /// Runs a second after the archive is installed, with the map's bundle open.
  virtual void OnSavedToDisk() = 0;
  virtual void ReturnToFirstWorld() = 0;

  Bound<Label> txtProgress{this, "txtProgress"};
  Bound<ProgressBar> progressBar{this, "progressBar"};

 private:
  Routine IEDownloadFile();
  void OpenWhatIsThere();
  void GetFileSize(std::string url);
  void OnProgress(const Installation& installation);
  void GiveUp();

  Bound<Node> btnGiveUp{this, "btnGiveUp"};
  Handler onGiveUp{this, "GiveUp", &MapDownloadScreen::GiveUp};
  ArchiveDownload download;
  RoutineHandle CorotineDownload;
  std::string location;  ///< Empty unless a download is wanted.
  std::optional<uint64_t> TotalsizeDownload;
  Time::Deadline patience;  ///< Until the way back is offered.
};

}  // namespace game
