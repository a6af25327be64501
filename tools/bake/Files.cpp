#include "tools/bake/Files.h"

#include <fmt/format.h>
#include <openssl/sha.h>
#include <unistd.h>

#include <algorithm>
#include <fstream>

namespace tools {

namespace fs = std::filesystem;

std::string ReadBytes(const fs::path& file) {
  std::string bytes(fs::file_size(file), '\0');
  if (!std::ifstream{file, std::ios::binary}.read(bytes.data(), std::ssize(bytes))) {
    throw std::runtime_error{"cannot read " + file.string()};
  }
  return bytes;
}

void WriteAtomically(const fs::path& file, std::string_view bytes) {
  fs::create_directories(file.parent_path());
  const fs::path draft = fmt::format("{}.{}.part", file.string(), gettid());
  std::ofstream out{draft, std::ios::binary};
  out.write(bytes.data(), std::ssize(bytes));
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
  std::ranges::sort(paths);
  return paths;
}

std::string Hash(std::string_view bytes) {
  constexpr int kBytesKept = 16;
  unsigned char digest[SHA256_DIGEST_LENGTH];
  SHA256(reinterpret_cast<const unsigned char*>(bytes.data()), bytes.size(), digest);
  return fmt::format("{:02x}", fmt::join(digest, digest + kBytesKept, ""));
}

}  // namespace tools
