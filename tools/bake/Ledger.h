#pragma once

#include <filesystem>
#include <functional>
#include <map>
#include <mutex>
#include <span>
#include <string>
#include <vector>

#include "tools/bake/Files.h"

namespace tools {

/// Remembers, from one bake to the next, which files were made from what.
class Ledger {
 public:
  explicit Ledger(std::filesystem::path build);

  /// Writes what `make` gives, unless the files last made under this name had the same key and are
  /// all still there. Gives their paths in the build folder. Safe on any thread.
  std::vector<std::string> Ensure(const std::string& name, const std::string& key,
                                  const std::function<std::vector<File>()>& make);
  /// Deletes every file in these folders that this bake did not ensure, and saves.
  void Close(std::span<const std::string_view> folders) const;

  /// The names for which `make` was called.
  std::vector<std::string> remade;

 private:
  struct Entry {
    std::string key;
    std::vector<std::string> paths;
  };

  bool IsFresh(const std::string& name, const std::string& key) const;

  std::filesystem::path build;
  std::map<std::string, Entry> before;
  std::map<std::string, Entry> now;
  std::mutex mutex;
};

}  // namespace tools
