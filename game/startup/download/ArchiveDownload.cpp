/*
 * Follows one installation from its start to its end and reports each stage to analytics under the
 * caller's location. Run waits for the first byte, shows the progress frame by frame, then reports
 * how it ended.
 */
#include "game/startup/download/ArchiveDownload.h"

#include "game/services/analytics/MyFirebaseTracking.h"

namespace game {

constexpr float kFrozenSeconds = 10;

Routine ArchiveDownload::Run(Archive archive, std::string location, WhenFrozen whenFrozen,
                             ShowProgress show) {
  _currentLocation = location;
  isError = false;
  MyFirebaseTracking::TrackClickDownload(location);
  installation = Installation::Start(archive);

  // IsDone is asked too, or a transfer that failed before its first byte would never end the wait.
  const auto hasMoved = [&] { return installation->BytesReceived() > 0 || installation->IsDone(); };
  const Time::Deadline frozen{kFrozenSeconds};
  co_await Until([&] { return hasMoved() || frozen.HasPassed(); });
  if (!hasMoved()) {
    MyFirebaseTracking::TrackFreezeDownload(location, "0%");
    if (whenFrozen == WhenFrozen::GiveUp) co_return installation->Cancel();
    co_await Until([&] { return hasMoved(); });
  }

  if (installation->BytesReceived() > 0) MyFirebaseTracking::TrackDownloading(location);
  for (; !installation->IsDone(); co_await NextFrame()) show(*installation);
  if (!Succeeded()) co_return ReportFailure("Connect Error");
  // The loop stops without showing the finished state, so it is shown once here.
  show(*installation);
  MyFirebaseTracking::TrackDownloadDone(location);
}

void ArchiveDownload::ReportFailure(std::string_view detail) {
  // After a reported "No Internet", the "Connect Error" of the same transfer is dropped here.
  if (std::exchange(isError, true)) return;
  MyFirebaseTracking::TrackDownloadFail(_currentLocation, detail);
}

void ArchiveDownload::Cancel() {
  if (installation) installation->Cancel();
}

void ArchiveDownload::ReportClosed() const {
  MyFirebaseTracking::TrackCloseDownload(_currentLocation, "CloseDownload");
}

}  // namespace game
