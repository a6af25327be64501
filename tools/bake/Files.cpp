/*
 * Reads, lists and replaces files for the rest of the bake, throwing when a read or a write fails.
 */
#include "tools/bake/Files.h"

#include <fmt/format.h>
#include <unistd.h>

#include <algorithm>
#include <fstream>

#include "engine/storage/Files.h"

namespace tools {

namespace fs = std::filesystem;

std::string ReadBytes(const fs::path& file) {
  std::optional<std::string> bytes = engine::Files::Read(file);
  if (!bytes) throw std::runtime_error{"cannot read " + file.string()};
  return std::move(*bytes);
}

void WriteAtomically(const fs::path& file, std::string_view bytes) {
  fs::create_directories(file.parent_path());
  // The thread's number keeps two writers of one file from sharing a draft. The draft lies beside
  // the file because a rename cannot cross file systems.
  const fs::path draft = fmt::format("{}.{}.part", file.string(), gettid());
  std::ofstream out{draft, std::ios::binary};
  out.write(bytes.data(), std::ssize(bytes));
  // Closing writes out what is still buffered, so a full disk may show only now; the check must
  // come after it.
  out.close();
  if (!out) {
    fs::remove(draft);
    throw std::runtime_error{"cannot write " + file.string()};
  }
  fs::rename(draft, file);
}

std::vector<std::string> FilesBelow(const fs::path& folder) {
  std::vector<std::string> paths;
  if (!fs::is_directory(folder)) return paths;
  for (const auto& entry : fs::recursive_directory_iterator{folder}) {
    if (!entry.is_regular_file() || entry.path().filename().string().starts_with('.')) continue;
    paths.push_back(entry.path().lexically_relative(folder).generic_string());
  }
  // Directories list files in no fixed order. Sorting keeps jobs, and the keys joined from them,
  // the same from run to run.
  std::ranges::sort(paths);
  return paths;
}

}  // namespace tools
