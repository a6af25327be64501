#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <map>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

/// Archives come from the network, so one with an absolute, ".." or link entry, or one that
/// unpacks beyond the limit, is refused whole. All but `ExtractInBackground` work on any thread.
namespace engine::Zip {

struct Error : std::runtime_error {
  using std::runtime_error::runtime_error;
};

/// The bytes of each file by its path, such as "Database/Shop.json".
using Entries = std::map<std::string, std::string, std::less<>>;

struct Rules {
  uint64_t mostBytes = 256 << 20;
  /// Asked about each file's path; a single no refuses the archive.
  std::function<bool(std::string_view path)> allows;
};

Entries Read(const std::filesystem::path& archive, const Rules& rules = {});

/// Unpacks into `folder` and gives the files' paths in it. The whole archive is read and checked
/// before the first file is written.
std::vector<std::string> Extract(const std::filesystem::path& archive,
                                 const std::filesystem::path& folder, const Rules& rules = {});

/// `done` runs on the main thread with the reason for a failure, or with an empty text.
/// `rules.allows` runs off it.
void ExtractInBackground(std::filesystem::path archive, std::filesystem::path folder, Rules rules,
                         std::function<void(const std::string& error)> done);

/// The same entries always give the same bytes, so a digest of them can serve as a version.
void Write(const std::filesystem::path& archive, const Entries& entries);

}  // namespace engine::Zip
