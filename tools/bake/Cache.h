#pragma once

#include <filesystem>
#include <functional>
#include <string>
#include <string_view>

namespace tools {

/// Keeps what is slow to render, under a hash of all that it was made from. Any number of threads
/// and checkouts may share one, and it can be deleted at any time.
class Cache {
 public:
  explicit Cache(std::filesystem::path folder) : folder{std::move(folder)} {}
  /// The one in $XDG_CACHE_HOME/mellowbrook.
  static Cache OfUser();

  /// What `make` gives now, or gave before for the same `recipe`.
  std::string Get(std::string_view recipe, const std::function<std::string()>& make) const;

 private:
  std::filesystem::path folder;
};

}  // namespace tools
