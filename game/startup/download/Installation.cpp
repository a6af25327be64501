#include "game/startup/download/Installation.h"

#include <algorithm>
#include <functional>
#include <map>
#include <set>

#include "engine/base/Background.h"
#include "engine/scene/Scenes.h"
#include "engine/storage/Files.h"
#include "engine/storage/Prefs.h"
#include "engine/storage/Settings.h"
#include "game/core/Engine.h"
#include "game/core/GameConstan.h"
#include "game/core/setting/Bundles.h"
#include "game/startup/download/Unpack.h"

namespace game {
namespace {

namespace fs = std::filesystem;

/// A host that fails for a moment is tried again soon; one that fails for long, every few minutes.
constexpr float kFirstRetrySeconds = 5;
constexpr float kLongestRetrySeconds = 5 * 60;

struct Latest {
  std::map<std::string, std::shared_ptr<Installation>> byFile;
  std::map<std::string, int> failuresInARow;
  std::map<std::string, Time::Deadline> retryAt;  ///< After a failure, when to try unasked.
  /// The version keys of content whose update failed this run, whichever archive brought it: the
  /// second world's map brings its first restaurant too.
  std::set<std::string> unreachedVersions;
  /// By file, the archives of content to fetch again unasked. Not the tables: they are read while
  /// the game plays, so a new database waits for the next start, which fetches it anyway.
  std::map<std::string, Archive> toRetry;
  /// What has arrived during a level, to put in place once it is over.
  std::vector<std::function<void()>> held;
};

/// A level's restaurant comes from a bundle that an update would replace, and checking a bundle
/// loads all that it holds, which the player would feel as a stall.
bool IsLevelPlayed() { return Scenes::ActiveIndex() == GameConstan::id_MainScene; }

/// Where an archive is fetched to. The one in place stays until what came has been put in place:
/// an update that is refused must not leave its own bytes where the good archive was.
fs::path Fetched(const Archive& archive) {
  return Files::DataFolder() / (archive.file + std::string{Files::kUnfinished});
}

}  // namespace

float RetryDelayAfter(int failures) {
  if (failures <= 0) return 0;
  float delay = kFirstRetrySeconds;
  for (int i = 1; i < failures && delay < kLongestRetrySeconds; ++i) delay *= 2;
  return std::min(delay, kLongestRetrySeconds);
}

float Installation::RetryDelay(const Archive& archive) {
  const auto& failures = PerRun<Latest>().failuresInARow;
  const auto found = failures.find(archive.file);
  return RetryDelayAfter(found == failures.end() ? 0 : found->second);
}

bool Installation::CanOpen(const Archive& archive) {
  if (archive.IsCurrent()) return true;
  if (!archive.IsInstalled()) return false;
  return !GameConstan::HasInternet() ||
         PerRun<Latest>().unreachedVersions.contains(archive.versions.front().key);
}

void Installation::UpdateWhenDue(const Archive& archive) {
  if (archive.IsCurrent() || !CanOpen(archive) || !GameConstan::HasInternet()) return;
  Latest& latest = PerRun<Latest>();
  if (!latest.retryAt.contains(archive.file)) return;  // Not yet tried: its opener offers it.
  if (const auto running = latest.byFile.find(archive.file);
      running != latest.byFile.end() && running->second && !running->second->IsDone())
    return;
  if (!latest.retryAt[archive.file].HasPassed()) return;
  Log::Info("Fetching {} again, while the version in place serves", archive.file);
  Start(archive);
}

void Installation::KeepUpToDate() {
  if (IsLevelPlayed()) return;
  Latest& latest = PerRun<Latest>();
  for (const auto& install : std::exchange(latest.held, {})) install();
  std::vector<Archive> due;
  for (const auto& [file, archive] : latest.toRetry) due.push_back(archive);
  for (const Archive& archive : due) UpdateWhenDue(archive);
}

std::shared_ptr<Installation> Installation::Start(const Archive& archive) {
  std::shared_ptr<Installation>& latest = PerRun<Latest>().byFile[archive.file];
  if (latest && !latest->IsDone()) return latest;

  latest = std::make_shared<Installation>(archive);
  Http::Options options = ContentRequestOptions(archive.timeout);
  options.mostBytes = archive.mostBytes;
  latest->request =
      Http::Download(archive.url, Fetched(archive), std::move(options),
                     [weak = latest->weak_from_this()](const Http::Response& response) {
                       if (const auto self = weak.lock()) self->OnFetched(response);
                     });
  return latest;
}

bool Installation::IsDone() const {
  if (state == State::Fetching) return request.IsDone() && !request.Result().Ok();
  return state != State::Unpacking;
}

void Installation::Cancel() {
  if (state != State::Fetching || request.IsDone()) return;
  request.Cancel();
  Finish("Cancelled");
}

void Installation::OnFetched(const Http::Response& response) {
  if (!response.Ok()) return Finish(response.error);
  state = State::Unpacking;
  const fs::path& folder = Files::DataFolder();
  const auto aside = std::make_shared<Files::TemporaryFolder>(folder);
  Background::Run([archive = archive, fetched = Fetched(archive), folder,
                   aside] { Unpack(archive, fetched, folder, aside->Path()); },
                  [self = shared_from_this(), folder, aside](std::string error) {
                    self->OnUnpacked(std::move(error), folder, aside);
                  });
}

void Installation::OnUnpacked(std::string error, const fs::path& folder,
                              std::shared_ptr<Files::TemporaryFolder> aside) {
  if (error.empty() && IsLevelPlayed() && !archive.bundles.empty()) {
    PerRun<Latest>().held.push_back(
        [self = shared_from_this(), folder, aside] { self->OnUnpacked("", folder, aside); });
    return;
  }
  if (error.empty()) {
    try {
      PutInPlace(archive, folder, aside->Path());
    } catch (const std::exception& refused) {
      error = refused.what();
    }
  }
  // What is in place serves either way: a file that cannot be kept costs only a later fetch.
  std::error_code kept;
  if (error.empty()) rename(Fetched(archive), folder / archive.file, kept);
  if (kept) Log::Warning("The archive {} was not kept: {}", archive.file, kept.message());
  Finish(error, State::Refused);
}

void Installation::Finish(const std::string& error, State failed) {
  state = error.empty() ? State::Installed : failed;
  std::error_code ignored;
  remove(Fetched(archive), ignored);
  Latest& latest = PerRun<Latest>();
  auto& failures = latest.failuresInARow;
  if (!error.empty()) {
    const float delay = RetryDelayAfter(++failures[archive.file]);
    latest.retryAt[archive.file] = Time::Deadline{delay, /*realTime=*/true};
    if (!archive.bundles.empty()) {
      for (const auto& version : archive.versions) latest.unreachedVersions.insert(version.key);
      latest.toRetry.insert_or_assign(archive.file, archive);
    }
    return Log::Error("Cannot install {}: {}", archive.file, error);
  }
  failures.erase(archive.file);
  latest.retryAt.erase(archive.file);
  latest.toRetry.erase(archive.file);
  for (const auto& [key, wanted] : archive.versions) {
    latest.unreachedVersions.erase(key);
    Prefs::SetString(key, wanted);
  }
  for (const std::string& bundle : archive.bundles) GameSetting::BundleReplaced(bundle);
}

Http::Options ContentRequestOptions(float timeout) {
  Http::Options options{.timeout = timeout};
  options.stallTimeout = Settings::GetInt("StallTimeout", options.stallTimeout);
  return options;
}

}  // namespace game
