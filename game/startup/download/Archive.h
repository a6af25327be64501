#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace game {

/// A zip file on the content host, and the preferences that say which version is installed.
struct Archive {
  struct Version {
    std::string key;
    std::string wanted;
  };

  /// The second world's map, which brings its first restaurant along.
  static Archive Map2();
  static Archive Restaurant(int idRes);
  static Archive Decorate2();
  static Archive Database(std::string url, std::string version);

  /// Whether the wanted version is the installed one, and its bundles have not been deleted since.
  bool IsCurrent() const;
  /// Whether some version of it is in place: one was installed, and its bundles have not been
  /// deleted, or set aside as damaged, since. Each is checked whole before it is put in place, or
  /// else when it is first opened.
  bool IsInstalled() const;
  /// Counts it as not installed from now on.
  void Forget() const;

  std::string url;
  std::string file;  ///< What it is saved as, in the data folder.
  /// All that it may put into the data folder: these bundles, or one folder of tables.
  std::vector<std::string> bundles;
  std::string tableFolder;
  std::vector<Version> versions;  ///< Its own, then those of what it brings along.
  float timeout = 0;              ///< Seconds for the whole transfer; 0 for no limit.
  /// Of the file, and again of all that it unpacks to. The bundles are a few megabytes each.
  uint64_t mostBytes = 64 << 20;
};

/// The preference that holds the installed database's version. Each version of the game has its
/// own.
std::string DatabaseVersionKey();

}  // namespace game
