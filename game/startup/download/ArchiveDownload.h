#pragma once

#include "game/core/Engine.h"
#include "game/startup/download/Installation.h"

namespace game {

/// A download that the player watches. Every popup and cover that fetches an archive has one: it
/// follows the installation frame by frame and tells analytics how it goes.
class ArchiveDownload {
 public:
  /// What to do when nothing at all has arrived after ten seconds.
  enum class WhenFrozen { KeepWaiting, GiveUp };
  using ShowProgress = std::function<void(const Installation&)>;

  /// Ends when the archive is installed or has failed. `location` labels the events.
  Routine Run(Archive archive, std::string location, WhenFrozen whenFrozen, ShowProgress show);
  bool Succeeded() const { return installation && installation->Succeeded(); }
  bool WasRefused() const { return installation && installation->WasRefused(); }

  /// Only a download's first failure is reported.
  void ReportFailure(std::string_view detail);
  void ReportClosed() const;
  /// The player has turned away from it, so a transfer that is still under way is dropped.
  void Cancel();

 private:
  std::shared_ptr<Installation> installation;
  std::string _currentLocation;
  bool isError = false;
};

}  // namespace game
