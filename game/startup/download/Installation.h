#pragma once

#include <filesystem>
#include <memory>

#include "engine/net/Http.h"
#include "game/startup/download/Archive.h"

namespace engine::Files {
class TemporaryFolder;
}  // namespace engine::Files

namespace game {

/// One archive on its way from the host into the data folder, off the main thread. Its version
/// keys are written once all of it is in place, whether or not anyone is still watching.
class Installation final : public std::enable_shared_from_this<Installation> {
 public:
  /// Joins the one that is under way for the same file, if there is one.
  static std::shared_ptr<Installation> Start(const Archive& archive);

  explicit Installation(Archive archive) : archive{std::move(archive)} {}

  /// How long to wait before fetching the archive again unasked: nothing until a fetch of it
  /// fails, then a delay that doubles with each failure in a row, up to a cap. A success starts it
  /// over. A host that refuses what it serves is not to be asked again and again at once.
  static float RetryDelay(const Archive& archive);

  /// Whether what the archive brings can open now: its wanted version is in place, or an earlier
  /// one is, whole, and the update cannot be had: fetching it has failed, by itself or as part of
  /// another archive that brings the same content, or the device is offline. What is there then
  /// serves until the update comes in: a player is not held at a download for content they have.
  static bool CanOpen(const Archive& archive);
  /// Where an earlier version serves for an update that failed, fetches the update again,
  /// unwatched, once the back-off allows. It is used from the next time that the content opens.
  static void UpdateWhenDue(const Archive& archive);
  /// Does that for every archive whose update has failed, and puts in place what has come during a
  /// level. Nothing while a level is played: its restaurant is not to change under the player.
  static void KeepUpToDate();

  bool IsDone() const;
  bool Succeeded() const { return state == State::Installed; }
  /// Whether the archive came whole from the host but was not installed: what it holds is damaged
  /// or short of what its world needs. The connection is not to blame.
  bool WasRefused() const { return state == State::Refused; }
  float Progress() const { return request.Progress(); }
  uint64_t BytesReceived() const { return request.BytesReceived(); }

  /// Fails it, unless the file has arrived already. It counts as a failure, so what is in place
  /// serves and the next try waits.
  void Cancel();

 private:
  enum class State { Fetching, Unpacking, Installed, Failed, Refused };

  void OnFetched(const engine::Http::Response& response);
  /// `aside` holds what was unpacked, until it is put in place.
  void OnUnpacked(std::string error, const std::filesystem::path& folder,
                  std::shared_ptr<engine::Files::TemporaryFolder> aside);
  void Finish(const std::string& error, State failed = State::Failed);

  const Archive archive;
  engine::Http::Request request;
  State state = State::Fetching;
};

/// The delay before the next try after that many failures in a row.
float RetryDelayAfter(int failures);

/// For every request to the content host. The setting "StallTimeout" gives the seconds over which
/// one that brings too little fails.
engine::Http::Options ContentRequestOptions(float timeout = 0);

}  // namespace game
