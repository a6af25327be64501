/*
 * Runs a download as one routine that reports its progress and ends in either an opened map or
 * OnDownloadError. The state that ties it together is `location`: StartDownload sets it, success
 * or giving up clears it, and Reload does nothing while it is empty. A failure therefore leaves it
 * set, and the retry picks up the same destination.
 */
#include "game/startup/download/MapDownloadScreen.h"

#include <cmath>

#include "engine/text/Label.h"
#include "engine/ui/ProgressBar.h"
#include "game/core/GameConstan.h"
#include "game/core/setting/Bundles.h"
#include "game/startup/download/Installation.h"
#include "game/startup/offline/UINoInternetHandle.h"

namespace game {
namespace {

/// A download that takes longer may never end, and the player is not to be held to it.
constexpr float kPatienceSeconds = 10;

// Rounds to two decimals: 7864320 bytes are 7.5, and {:g} then prints no trailing zeros.
double Megabytes(uint64_t bytes) {
  constexpr double kMegabyte = 1 << 20;
  return std::nearbyint(bytes / kMegabyte * 100) / 100;
}

Phrase Downloading() { return Phrase{"Downloading"}.Then("..."); }

}  // namespace

Phrase MapDownloadScreen::ProgressText(uint64_t bytes, std::optional<uint64_t> total) {
  const std::string outOf = total ? fmt::format("/{:g}", Megabytes(*total)) : "";
  return Downloading().Then(fmt::format(" {:g}{}MB", Megabytes(bytes), outOf));
}

void MapDownloadScreen::StartDownload(std::string label) {
  location = std::move(label);
  Reload();
}

void MapDownloadScreen::Reload() {
  // A retry can arrive while a routine still runs. A second one would share `download`, the bar
  // and the deadline with the first.
  if (location.empty() || CorotineDownload.IsRunning()) return;
  CorotineDownload = StartRoutine(IEDownloadFile());
}

Routine MapDownloadScreen::IEDownloadFile() {
  txtProgress->SetPhrase(Downloading());
  progressBar->SetValue(0);
  // Each attempt gets the full time anew, but a button that an earlier failure has shown stays
  // visible.
  patience = Time::Deadline{kPatienceSeconds};
  if (!GameConstan::HasInternet()) co_return OnDownloadError();

  // The size comes alongside, so that a transfer that a popup has just begun is still there to
  // join.
  const Archive archive = Archive::Map2();
  GetFileSize(archive.url);
  Routine run = download.Run(archive, location, ArchiveDownload::WhenFrozen::GiveUp,
                             std::bind_front(&MapDownloadScreen::OnProgress, this));
  co_await std::move(run);
  if (!download.Succeeded()) co_return OnDownloadError();

  // Cleared before the wait, so that the map counts as no longer wanted, and with the button gone
  // the player cannot leave while it is about to open.
  location.clear();
  btnGiveUp->SetActive(false);
  co_await Seconds(1);
  GameSetting::LoadBundleMap2();
  OnSavedToDisk();
}

void MapDownloadScreen::OpenWhatIsThere() {
  location.clear();
  btnGiveUp->SetActive(false);
  GameSetting::LoadBundleMap2();
  OnSavedToDisk();
}

void MapDownloadScreen::GetFileSize(std::string url) {
  // Forgets the size from an earlier attempt. If the request fails, the total stays empty and the
  // counter shows only what has arrived, while the download itself goes on.
  TotalsizeDownload.reset();
  Http::Head(std::move(url), ContentRequestOptions(), Weak([this](const Http::Response& response) {
               if (!response.Ok())
                 return Log::Error("Error While Getting Length: {}", response.error);
               TotalsizeDownload = response.contentLength;
             }));
}

void MapDownloadScreen::OnProgress(const Installation& installation) {
  txtProgress->SetPhrase(ProgressText(installation.BytesReceived(), TotalsizeDownload));
  progressBar->SetValue(installation.Progress());
  // Looked at only when progress is reported. A failed download shows the button through
  // OnDownloadError instead.
  if (patience.HasPassed()) btnGiveUp->SetActive(true);
}

void MapDownloadScreen::OnDownloadError() {
  // An update that failed leaves the world that is in place, whole, to open as it is.
  if (Installation::CanOpen(Archive::Map2())) return OpenWhatIsThere();
  btnGiveUp->SetActive(true);
  // This runs inside the failed routine, so calling Reload directly could find it still running
  // and do nothing. RetryOrAsk waits at least 0.3 seconds first.
  StartRoutine(UINoInternetHandle::RetryOrAsk([this] { Reload(); },
                                              Installation::RetryDelay(Archive::Map2())));
}

void MapDownloadScreen::GiveUp() {
  download.ReportClosed();
  download.Cancel();
  // With no location, a retry that comes later has no effect.
  location.clear();
  if (UINoInternetHandle::Instance) UINoInternetHandle::Instance->GetNode().Destroy();
  btnGiveUp->SetActive(false);
  SetActive(false);
  ReturnToFirstWorld();
}

}  // namespace game
