/*
 * Drives what the download popups share: the progress display, the error panel, the reload and
 * close buttons, and the flag that a download is pending. DownloadFile starts a routine that
 * follows the transfer and ends in OnSavedToDisk or OnDownloadError, where the derived popup takes
 * over. Reload goes through the derived popup too, as it knows which archive to ask for.
 */
#include "game/startup/download/DownloadHandle.h"

#include "engine/text/Label.h"
#include "engine/ui/ProgressBar.h"
#include "game/core/GameConstan.h"
#include "game/startup/download/MapDownloadSites.h"
#include "game/startup/start/DataController.h"
#include "game/ui/audio/AudioManage.h"
#include "game/ui/popup/NoInternet.h"

namespace game {

REGISTER_COMPONENT(DownloadHandle);

namespace {

// One flag for all popups. A failure by itself leaves it set; success, closing or ForgetDownload
// clears it.
bool& isStartDownload = RunValue(false);

}  // namespace

bool DownloadHandle::CheckStateDownload() { return !isStartDownload; }

void DownloadHandle::ForgetDownload() { isStartDownload = false; }

bool DownloadHandle::CheckInterNet() {
  if (GameConstan::HasInternet()) return true;
  ShowNoInternet();
  return false;
}

void DownloadHandle::CheckDisconnect() { download.ReportFailure("No Internet"); }

void DownloadHandle::DownloadFile(Archive archive, std::string location) {
  ShowError(false);
  // The error panel is already hidden by now, so a reload during a running transfer brings its
  // progress back into view and starts no second one.
  if (CorotineDownload.IsRunning()) return;
  OnProgress(0);
  isStartDownload = true;
  CorotineDownload = StartRoutine(IEDownloadFile(std::move(archive), std::move(location)));
  if (const Ref<MapDownloadSites> map = MapDownloadSites::Current())
    map->SetActiveAnimhandNewWord();
}

Routine DownloadHandle::IEDownloadFile(Archive archive, std::string location) {
  using enum ArchiveDownload::WhenFrozen;
  const auto show = [this](const Installation& running) { OnProgress(running.Progress()); };
  // On a map the player can close the popup, but the start scene has nothing else to offer.
  Routine run =
      download.Run(archive, location, DataController::Instance ? GiveUp : KeepWaiting, show);
  co_await std::move(run);
  if (!download.Succeeded()) co_return OnDownloadError();
  isStartDownload = false;
  OnSavedToDisk();
}

void DownloadHandle::OnProgress(float progress) {
  // The cast cuts off the fraction: 0.999 shows as 99%, and 100% appears only at 1.
  txtProgress->SetText(fmt::format("{}%", static_cast<int>(progress * 100)));
  progressBar->SetValue(progress);
}

void DownloadHandle::ShowError(bool isShown) {
  ConnectError->SetActive(isShown);
  UIDowload->SetActive(!isShown);
}

void DownloadHandle::ClickReload() {
  AudioManage::PlayButtonNormalClick();
  if (CheckInterNet()) Reload();
}

// The transfer is not cancelled: Installation can still finish it and record its versions with
// nobody watching.
void DownloadHandle::CloseDownload() {
  isStartDownload = false;
  download.ReportClosed();
  Hide();
}

void ShowDownloadButton(int idRes, bool isShown) {
  if (const Ref<MapDownloadSites> map = MapDownloadSites::Current()) {
    map->ShowDownloadButton(idRes, isShown);
  }
}

}  // namespace game
