#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace tools {

struct File {
  std::string path;  ///< Relative, with forward slashes.
  std::string bytes;
};

std::string ReadBytes(const std::filesystem::path& file);
/// Makes the folders too. Readers see the old file or the new one, never a part. Unlike a save it
/// does not wait for the disk: a first bake writes thousands of files.
void WriteAtomically(const std::filesystem::path& file, std::string_view bytes);
/// The sorted relative paths of all files below a folder that may not exist, hidden ones aside.
std::vector<std::string> FilesBelow(const std::filesystem::path& folder);

}  // namespace tools
