#include "engine/storage/SaveFolder.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <system_error>

#include "engine/base/Log.h"
#include "engine/storage/Files.h"

namespace engine {
namespace {

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;

/// The most play that damage after a crash can cost.
constexpr std::chrono::seconds kGoodCopyInterval{30};

/// Renames the file and its journals to "<name>.damaged-<first free number>".
void SetAside(const fs::path& file) {
  std::string aside;
  for (int number = 1; aside.empty() || fs::exists(aside) || fs::exists(aside + "-wal"); ++number) {
    aside = fmt::format("{}.damaged-{}", file.string(), number);
  }
  for (const char* suffix : {"-wal", "-journal", ""}) {
    if (fs::exists(file.string() + suffix)) fs::rename(file.string() + suffix, aside + suffix);
  }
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
  try {
    database.emplace(file, exists(goodCopy) ? Damaged : Create);
    return true;
  } catch (const DamagedSave& damage) {
    Log::Error("The save is damaged and is being set aside: {}", damage.what());
    SetAside(file);
    return false;
  }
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

PrefValues SaveFolder::ReadGoodCopy() const {
  const auto bytes = Files::Read(goodCopy);
  if (!bytes) return {};
  try {
    // Opened as a copy, since SQLite may write even to a database that it only reads.
    const Files::TemporaryFolder scratch{file.parent_path()};
    Files::WriteOwnerOnly(scratch / "good.db", *bytes);
    return SaveDatabase{scratch / "good.db", SaveDatabase::IfBlank::Damaged}.ReadAll();
  } catch (const std::exception& error) {
    Log::Warning("The good copy of the save does not read: {}", error.what());
    return {};
  }
}

void SaveFolder::RefreshGoodCopy() {
  nextGoodCopy = Clock::now() + kGoodCopyInterval;
  try {
    Files::WriteOwnerOnly(goodCopy, database->Snapshot());
    goodCopyIsBehind = false;
  } catch (const std::exception& error) {
    Log::Warning("The spare copy of the save was not refreshed: {}", error.what());
  }
}

}  // namespace engine
