#include "engine/storage/SaveFolder.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <system_error>

#include "engine/base/Log.h"
#include "engine/storage/Files.h"
#include "engine/storage/WriteAheadLog.h"

namespace engine {
namespace {

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;

/// The most play that damage after a crash can cost.
constexpr std::chrono::seconds kGoodCopyInterval{30};

/// Renames the file and its journals to "<name>.damaged-<first free number>", which it gives.
std::string SetAside(const fs::path& file) {
  std::string aside;
  for (int number = 1; aside.empty() || fs::exists(aside) || fs::exists(aside + "-wal"); ++number) {
    aside = fmt::format("{}.damaged-{}", file.string(), number);
  }
  for (const char* suffix : {"-wal", "-journal", ""}) {
    if (fs::exists(file.string() + suffix)) fs::rename(file.string() + suffix, aside + suffix);
  }
  return aside;
}

void RemoveWithJournals(const fs::path& file) {
  for (const char* suffix : {"-wal", "-journal", ""}) fs::remove(file.string() + suffix);
}

}  // namespace

SaveFolder::Lock::Lock(const fs::path& folder) {
  fs::create_directories(folder);
  descriptor = open((folder / "save.lock").c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0600);
  if (descriptor < 0) throw std::system_error{errno, std::generic_category()};
  if (flock(descriptor, LOCK_EX | LOCK_NB) == 0 || errno != EWOULDBLOCK) return;
  close(descriptor);
  throw std::runtime_error{"another copy of the game is using it. Close that one first."};
}

SaveFolder::Lock::~Lock() { close(descriptor); }

SaveFolder::SaveFolder(const fs::path& folder)
    : lock{folder}, file{folder / "save.db"}, goodCopy{folder / "save.good.db"} {
  wasMissing = !exists(file) && !exists(goodCopy);
  if (!TryOpen()) Recover();
  // The save holds the player's sign-in. SQLite gives its journal the same rights.
  std::error_code ignored;
  for (const char* suffix : {"", "-wal"}) {
    fs::permissions(file.string() + suffix, fs::perms::owner_read | fs::perms::owner_write,
                    ignored);
  }
}

SaveFolder::~SaveFolder() {
  if (goodCopyIsBehind) RefreshGoodCopy();
}

void SaveFolder::Write(const PrefChanges& changes) {
  database->Write(changes);
  goodCopyIsBehind = true;
  if (Clock::now() >= nextGoodCopy) RefreshGoodCopy();
}

bool SaveFolder::TryOpen() {
  using enum SaveDatabase::IfBlank;
  if (const auto damage = WriteAheadLog::Damage(file.string() + "-wal")) {
    return OpenPastDamagedJournal(*damage);
  }
  try {
    database.emplace(file, exists(goodCopy) ? Damaged : Create);
    return true;
  } catch (const DamagedSave& damage) {
    Log::Error("The save is damaged and is being set aside: {}", damage.what());
    SetAside(file);
    return false;
  }
}

// SQLite would give what the journal holds up to its damage, or nothing of it, and then write
// over it. What came before the damage may be older than the good copy: the newer is taken.
bool SaveFolder::OpenPastDamagedJournal(std::string_view damage) {
  const std::string aside = SetAside(file);
  Log::Error("The save's journal is damaged, as {}: it is set aside with the save, as {}", damage,
             aside);
  recovery = Prefs::Notice::Restored;
  for (const char* suffix : {"", "-wal"}) {
    if (fs::exists(aside + suffix)) fs::copy_file(aside + suffix, file.string() + suffix);
  }
  try {
    database.emplace(file, SaveDatabase::IfBlank::Damaged);
  } catch (const DamagedSave& error) {
    Log::Error("Nor does the save read without its journal: {}", error.what());
    database.reset();
    RemoveWithJournals(file);
    return false;
  }
  const uint32_t kept = database->Writes();
  const auto good = Files::Read(goodCopy);
  const uint32_t spare = good ? SaveDatabase::WritesIn(*good) : 0;
  if (spare <= kept) {
    // What lies past the damage would be met again after the next kill.
    database->Checkpoint();
    Log::Warning(
        "The save as far as its journal reads, at write {}, is kept: the good copy is at {}", kept,
        spare);
    return true;
  }
  Log::Warning("The good copy, at write {}, is taken: the save reads as far as write {}", spare,
               kept);
  database.reset();
  RemoveWithJournals(file);
  return false;
}

void SaveFolder::Recover() {
  if (const auto bytes = Files::Read(goodCopy)) {
    Files::WriteOwnerOnly(file, *bytes);
    recovery = Prefs::Notice::Restored;
    if (TryOpen()) return;
    SetAside(goodCopy);
  }
  recovery = Prefs::Notice::Lost;
  database.emplace(file, SaveDatabase::IfBlank::Create);
}

bool SaveFolder::BringGoodCopyUp() {
  if (goodCopyIsBehind) RefreshGoodCopy();
  return !goodCopyIsBehind;
}

PrefValues SaveFolder::ReadGoodCopy() const {
  const auto bytes = Files::Read(goodCopy);
  if (!bytes) return {};
  try {
    // Opened as a copy, since SQLite may write even to a database that it only reads.
    const Files::TemporaryFolder scratch{file.parent_path()};
    Files::WriteOwnerOnly(scratch / "good.db", *bytes);
    PrefValues damaged;
    PrefValues values =
        SaveDatabase{scratch / "good.db", SaveDatabase::IfBlank::Damaged}.ReadAll(&damaged);
    for (const auto& [key, value] : damaged) {
      Log::Warning("The good copy's \"{}\" is damaged, and is left out of it", key);
    }
    return values;
  } catch (const std::exception& error) {
    Log::Warning("The good copy of the save does not read: {}", error.what());
    return {};
  }
}

void SaveFolder::RefreshGoodCopy() {
  nextGoodCopy = Clock::now() + kGoodCopyInterval;
  try {
    Files::WriteOwnerOnly(goodCopy, database->Snapshot(goodCopy));
    goodCopyIsBehind = false;
  } catch (const std::exception& error) {
    Log::Warning("The spare copy of the save was not refreshed: {}", error.what());
  }
}

}  // namespace engine
