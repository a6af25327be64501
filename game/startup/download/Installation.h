#pragma once

#include <memory>

#include "engine/net/Http.h"
#include "game/startup/download/Archive.h"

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

  bool IsDone() const;
  bool Succeeded() const { return state == State::Installed; }
  float Progress() const { return request.Progress(); }
  uint64_t BytesReceived() const { return request.BytesReceived(); }

  /// Fails it, unless the file has arrived already.
  void Cancel() { request.Cancel(); }

 private:
  enum class State { Fetching, Unpacking, Installed, Failed };

  void OnFetched(const engine::Http::Response& response);
  void Finish(const std::string& error);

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
