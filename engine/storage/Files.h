#pragma once

#include <filesystem>
#include <initializer_list>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>

namespace engine::Files {

/// Where downloads, caches and the save go. Creates the folder.
void SetDataFolder(const std::filesystem::path& folder);
/// If none was set, a temporary folder that is removed when the run ends. Main thread only.
const std::filesystem::path& DataFolder();

/// Nothing if the file is missing or unreadable.
std::optional<std::string> Read(const std::filesystem::path& file);
/// Replaces the file in one step, creating its folder. Throws and leaves the old one on failure.
void Write(const std::filesystem::path& file, std::string_view bytes);
/// As `Write`, for secrets: no other user can read the file at any moment.
void WriteOwnerOnly(const std::filesystem::path& file, std::string_view bytes);

/// What is written in steps bears this ending until it is whole: a download, the draft of a file
/// that `Write` replaces, a `TemporaryFolder`. A run that is killed leaves them behind.
inline constexpr std::string_view kUnfinished = ".partial";

/// Removes all that ends in `kUnfinished` below the folder. Only for a folder that no other run of
/// the game uses, and before this one has begun to write there.
void SweepUnfinished(const std::filesystem::path& folder);

/// A folder in which nothing can be written: on a read-only disk, or another user's.
class Unwritable : public std::runtime_error {
 public:
  Unwritable(std::filesystem::path folder, int error);
  std::filesystem::path folder;
};
/// Creates the folder if need be, and tries a file in it; the files named there that exist must be
/// writable too. Throws `Unwritable` where the system refuses, and as `Write` does otherwise.
void CheckWritable(const std::filesystem::path& folder,
                   std::initializer_list<std::string_view> files);

/// A fresh folder that is removed, with all it holds, when this object goes. Its name ends in
/// `kUnfinished`.
class TemporaryFolder {
 public:
  explicit TemporaryFolder(
      const std::filesystem::path& parent = std::filesystem::temp_directory_path());
  TemporaryFolder(const TemporaryFolder&) = delete;
  TemporaryFolder& operator=(const TemporaryFolder&) = delete;
  ~TemporaryFolder();

  const std::filesystem::path& Path() const { return path; }
  std::filesystem::path operator/(const std::filesystem::path& name) const { return path / name; }

 private:
  std::filesystem::path path;
};

}  // namespace engine::Files
