/*
 * Reads and replaces whole files, and looks after the data folder and temporary folders. `Write`
 * and `WriteOwnerOnly` share `Replace`, which fills a draft beside the target and renames it into
 * place. Drafts and temporary folders end in `kUnfinished`, and by that ending `SweepUnfinished`
 * finds what a killed run left. Errors from the system calls reach callers as exceptions through
 * `Fail` or `Unwritable`, but `Read` answers with nothing.
 */
#include "engine/storage/Files.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>
#include <fstream>
#include <random>
#include <system_error>
#include <vector>

#include <fmt/format.h>

#include "engine/base/PerRun.h"

namespace engine::Files {
namespace {

namespace fs = std::filesystem;

constexpr mode_t kOwnerOnly = 0600;
constexpr mode_t kReadableByAll = 0644;
constexpr mode_t kOwnersFolder = 0700;

struct State {
  fs::path dataFolder;
  // Owns the folder that `dataFolder` names when none was set; its destructor removes it.
  std::optional<TemporaryFolder> standIn;
};

[[noreturn]] void Fail(int error, const fs::path& path) {
  throw std::system_error{error, std::generic_category(), "Cannot write " + path.string()};
}

bool WriteAll(int descriptor, std::string_view bytes) {
  // `write` may take only part of the bytes or be interrupted by a signal, so the loop goes on
  // with what is left. On failure `errno` is left for the caller.
  while (!bytes.empty()) {
    const ssize_t written = write(descriptor, bytes.data(), bytes.size());
    if (written < 0 && errno != EINTR) return false;
    if (written > 0) bytes.remove_prefix(written);
  }
  return true;
}

void Replace(const fs::path& file, std::string_view bytes, mode_t mode) {
  if (file.has_parent_path()) fs::create_directories(file.parent_path());
  // The draft lies in the target's own folder because `rename` is atomic only within one file
  // system. For `a.txt` it is named like `a.txt.Ab12Cd.partial`.
  std::string draft = file.string() + ".XXXXXX" + std::string{kUnfinished};
  const int descriptor = mkostemps(draft.data(), kUnfinished.size(), O_CLOEXEC);
  if (descriptor < 0) Fail(errno, file);
  // `mkostemps` creates the draft for its owner alone, and `fchmod` then sets the exact mode
  // whatever the umask. The data is synced before the rename, or a crash could leave the new name
  // on incomplete contents.
  const bool replaced = WriteAll(descriptor, bytes) && fchmod(descriptor, mode) == 0 &&
                        fdatasync(descriptor) == 0 && rename(draft.c_str(), file.c_str()) == 0;
  // Saved at once, as `close` and `unlink` may overwrite `errno`.
  const int error = errno;
  close(descriptor);
  if (replaced) return;
  unlink(draft.c_str());
  Fail(error, file);
}

}  // namespace

void SetDataFolder(const fs::path& folder) {
  fs::create_directories(folder);
  // Made absolute so that a later change of working directory does not move it.
  PerRun<State>().dataFolder = fs::absolute(folder);
}

const fs::path& DataFolder() {
  State& state = PerRun<State>();
  if (state.dataFolder.empty()) state.dataFolder = state.standIn.emplace().Path();
  return state.dataFolder;
}

std::optional<std::string> Read(const fs::path& file) {
  std::error_code error;
  const uintmax_t size = fs::file_size(file, error);
  if (error) return std::nullopt;
  std::string bytes(size, '\0');
  // A read that comes up short counts as a failure, while an empty file gives an empty string.
  if (!std::ifstream{file, std::ios::binary}.read(bytes.data(), size)) return std::nullopt;
  return bytes;
}

void Write(const fs::path& file, std::string_view bytes) { Replace(file, bytes, kReadableByAll); }

void WriteOwnerOnly(const fs::path& file, std::string_view bytes) {
  Replace(file, bytes, kOwnerOnly);
}

TemporaryFolder::TemporaryFolder(const fs::path& parent) {
  // The name is made whole, its ending included, before the folder is: mkdir refuses a name that
  // is taken, so no folder can take over another run's. (A folder made under a name of mkdtemp's
  // and renamed to bear the ending frees that name, which the next one may be given again.)
  static constexpr std::string_view kLetters =
      "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789";
  constexpr int kTries = 100, kNameLetters = 12;
  std::random_device random;
  std::uniform_int_distribution<size_t> letter{0, kLetters.size() - 1};
  for (int attempt = 0; attempt < kTries; ++attempt) {
    std::string name = "mellowbrook-";
    for (int i = 0; i < kNameLetters; ++i) name += kLetters[letter(random)];
    const fs::path made = parent / (name + std::string{kUnfinished});
    if (mkdir(made.c_str(), kOwnersFolder) == 0) {
      path = made;
      return;
    }
    // Only a taken name is worth another try; a missing parent, for one, would fail each time.
    if (errno != EEXIST) Fail(errno, parent);
  }
  Fail(EEXIST, parent);
}

// The base is built before the member, so the message still reads `folder` before it is moved
// from.
Unwritable::Unwritable(fs::path folder, int error)
    : std::runtime_error{fmt::format("Nothing can be written in {}: {}", folder.string(),
                                     std::generic_category().message(error))},
      folder{std::move(folder)} {}

void CheckWritable(const fs::path& folder, std::initializer_list<std::string_view> files) {
  const auto refused = [](int error) {
    return error == EACCES || error == EPERM || error == EROFS;
  };
  std::error_code made;
  fs::create_directories(folder, made);
  if (made && refused(made.value())) throw Unwritable{folder, made.value()};
  if (made) Fail(made.value(), folder);
  // `Replace` has to create a draft in the folder, so creating a file is tried for real.
  std::string probe = (folder / ("write-check.XXXXXX" + std::string{kUnfinished})).string();
  const int descriptor = mkostemps(probe.data(), kUnfinished.size(), O_CLOEXEC);
  if (descriptor < 0 && refused(errno)) throw Unwritable{folder, errno};
  if (descriptor < 0) Fail(errno, folder);
  close(descriptor);
  unlink(probe.c_str());
  for (const std::string_view name : files) {
    const fs::path file = folder / name;
    // A file that does not exist yet passes, since the folder has just accepted a new one.
    if (access(file.c_str(), W_OK) != 0 && errno != ENOENT && refused(errno)) {
      throw Unwritable{folder, errno};
    }
  }
}

void SweepUnfinished(const fs::path& folder) {
  std::error_code error;
  std::vector<fs::path> found;
  for (auto entry = fs::recursive_directory_iterator{folder, error};
       !error && entry != fs::recursive_directory_iterator{}; entry.increment(error)) {
    if (!entry->path().filename().string().ends_with(kUnfinished)) continue;
    // Removal waits until the walk is over, so that the iterator never stands in a folder that has
    // gone. Nothing below a match is visited, because `remove_all` takes its contents too.
    found.push_back(entry->path());
    entry.disable_recursion_pending();
  }
  for (const fs::path& path : found) fs::remove_all(path, error);
}

TemporaryFolder::~TemporaryFolder() {
  std::error_code ignored;
  // The overload with an error code keeps a failed removal from throwing out of the destructor.
  fs::remove_all(path, ignored);
}

}  // namespace engine::Files
