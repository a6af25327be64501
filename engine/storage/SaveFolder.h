#pragma once

#include <chrono>

#include "engine/storage/SaveDatabase.h"

namespace engine {

/// The save on disk: the database, its last good copy, and the lock that keeps other games out.
class SaveFolder {
 public:
  /// Recovers from damage. Throws if the save is held by another game or is out of reach.
  explicit SaveFolder(const std::filesystem::path& folder);
  ~SaveFolder();

  /// Rows that do not check out go to `damaged`.
  PrefValues ReadAll(PrefValues& damaged) { return database->ReadAll(&damaged); }
  /// All or nothing; throws on failure.
  void Write(const PrefChanges& changes);
  /// What the last good copy holds, but for its rows that do not check out; nothing if there is
  /// none or it does not read.
  PrefValues ReadGoodCopy() const;
  /// Makes the last good copy hold all that was written, if it does not yet. False if it still
  /// does not.
  bool BringGoodCopyUp();
  bool GoodCopyIsCurrent() const { return !goodCopyIsBehind; }
  /// Set if the save was found damaged.
  std::optional<Prefs::Notice> Recovery() const { return recovery; }
  /// Whether the save was begun anew: none was there, or none could be restored.
  bool IsBegunAnew() const { return wasMissing || recovery == Prefs::Notice::Lost; }

 private:
  /// The system lets go of it however the process ends, so it is never stale.
  struct Lock {
    explicit Lock(const std::filesystem::path& folder);
    Lock(const Lock&) = delete;
    ~Lock();

    int descriptor;
  };

  bool TryOpen();
  bool OpenPastDamagedJournal(std::string_view damage);
  void Recover();
  void RefreshGoodCopy();

  Lock lock;
  std::filesystem::path file;
  std::filesystem::path goodCopy;
  std::optional<SaveDatabase> database;
  std::optional<Prefs::Notice> recovery;
  bool wasMissing = false;
  bool goodCopyIsBehind = false;
  std::chrono::steady_clock::time_point nextGoodCopy;
};

}  // namespace engine
