#pragma once

#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/assets/Resources.h"

namespace engine {

/// An open file of content. While it exists, what it holds is found like any other resource:
/// "res2/pan". Whatever was loaded from it stays usable after it is closed.
class Bundle {
 public:
  /// Full names by short ones: "pan" gives "res2/stations/pan". The first of two equal ones wins.
  using Names = std::map<std::string, std::string, std::less<>>;

  /// Null, with the reason in the log, if the file is missing or damaged.
  static std::unique_ptr<Bundle> Open(const std::filesystem::path& file);
  /// Where a bundle that comes with the game is: "res2".
  static std::filesystem::path ShippedPath(std::string_view name);

  explicit Bundle(Resources::Mount::Files files) : mount{std::move(files)} {}

  /// The folders of sprites.
  Names Atlases() const;
  Names Sprites() const;
  Names Skeletons() const { return NamesBelow("skeletons/"); }
  Names Templates() const { return NamesBelow("templates/"); }
  Names Clips() const { return NamesBelow("sound/"); }
  /// Every file that it holds, by its path in the content.
  std::vector<std::string> Paths() const;

 private:
  std::vector<std::string> SpriteFolders() const;
  Names NamesBelow(std::string_view folder) const;

  Resources::Mount mount;
};

}  // namespace engine
