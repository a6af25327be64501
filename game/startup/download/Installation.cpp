#include "game/startup/download/Installation.h"

#include <algorithm>
#include <map>

#include "engine/base/Background.h"
#include "engine/storage/Files.h"
#include "engine/storage/Prefs.h"
#include "engine/storage/Settings.h"
#include "game/core/Engine.h"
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
};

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
  return archive.IsInstalled() && PerRun<Latest>().failuresInARow.contains(archive.file);
}

void Installation::UpdateWhenDue(const Archive& archive) {
  if (archive.IsCurrent() || !CanOpen(archive)) return;
  Latest& latest = PerRun<Latest>();
  if (const auto running = latest.byFile.find(archive.file);
      running != latest.byFile.end() && running->second && !running->second->IsDone())
    return;
  if (!latest.retryAt[archive.file].HasPassed()) return;
  Log::Info("Fetching {} again, while the version in place serves", archive.file);
  Start(archive);
}

std::shared_ptr<Installation> Installation::Start(const Archive& archive) {
  std::shared_ptr<Installation>& latest = PerRun<Latest>().byFile[archive.file];
  if (latest && !latest->IsDone()) return latest;

  latest = std::make_shared<Installation>(archive);
  Http::Options options = ContentRequestOptions(archive.timeout);
  options.mostBytes = archive.mostBytes;
  latest->request =
      Http::Download(archive.url, Files::DataFolder() / archive.file, std::move(options),
                     [weak = latest->weak_from_this()](const Http::Response& response) {
                       if (const auto self = weak.lock()) self->OnFetched(response);
                     });
  return latest;
}

bool Installation::IsDone() const {
  if (state == State::Fetching) return request.IsDone() && !request.Result().Ok();
  return state != State::Unpacking;
}

void Installation::OnFetched(const Http::Response& response) {
  if (!response.Ok()) return Finish(response.error);
  state = State::Unpacking;
  const fs::path& folder = Files::DataFolder();
  const auto aside = std::make_shared<Files::TemporaryFolder>(folder);
  Background::Run([archive = archive, folder, aside] { Unpack(archive, folder, aside->Path()); },
                  [self = shared_from_this(), folder, aside](std::string error) {
                    if (error.empty()) {
                      try {
                        PutInPlace(self->archive, folder, aside->Path());
                      } catch (const std::exception& refused) {
                        error = refused.what();
                      }
                    }
                    self->Finish(error, State::Refused);
                  });
}

void Installation::Finish(const std::string& error, State failed) {
  state = error.empty() ? State::Installed : failed;
  Latest& latest = PerRun<Latest>();
  auto& failures = latest.failuresInARow;
  if (!error.empty()) {
    const float delay = RetryDelayAfter(++failures[archive.file]);
    latest.retryAt[archive.file] = Time::Deadline{delay, /*realTime=*/true};
    return Log::Error("Cannot install {}: {}", archive.file, error);
  }
  failures.erase(archive.file);
  latest.retryAt.erase(archive.file);
  for (const auto& [key, wanted] : archive.versions) Prefs::SetString(key, wanted);
}

Http::Options ContentRequestOptions(float timeout) {
  Http::Options options{.timeout = timeout};
  options.stallTimeout = Settings::GetInt("StallTimeout", options.stallTimeout);
  return options;
}

}  // namespace game
