#include "tools/bake/Cache.h"

#include <cstdlib>

#include "engine/base/Digest.h"
#include "tools/bake/Files.h"
#include "tools/bake/Job.h"

namespace tools {

namespace fs = std::filesystem;

Cache Cache::OfUser() {
  const char* cache = std::getenv("XDG_CACHE_HOME");
  const char* home = std::getenv("HOME");
  const fs::path base = cache && *cache ? fs::path{cache}
                        : home          ? fs::path{home} / ".cache"
                                        : fs::temp_directory_path();
  return Cache{base / "mellowbrook" / "bake"};
}

std::string Cache::Get(std::string_view recipe, const std::function<std::string()>& make) const {
  const std::string key = engine::Md5(recipe);
  const fs::path file = folder / kBakeVersion / key.substr(0, 2) / key;
  if (std::error_code unreadable; fs::exists(file, unreadable)) {
    // Each entry begins with its own hash, so one that a power cut emptied is made again.
    const std::string entry = ReadBytes(file);
    std::string bytes = entry.substr(std::min(key.size(), entry.size()));
    if (entry.starts_with(engine::Md5(bytes))) return bytes;
  }
  std::string bytes = make();
  try {
    WriteAtomically(file, engine::Md5(bytes) + bytes);
  } catch (const std::exception&) {
    // A read-only or full cache only costs time.
  }
  return bytes;
}

}  // namespace tools
