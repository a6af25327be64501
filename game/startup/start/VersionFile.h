#pragma once

#include <map>
#include <optional>
#include <string>

namespace game {

/// The host's list of current versions and switches: a flat JSON object of texts.
class VersionFile {
 public:
  /// Nothing for an empty object, or for anything that is not an object.
  static std::optional<VersionFile> Parse(std::string_view json);

  /// Sets the wanted versions and the switches, and starts the ads.
  void SetVersionInfo() const;
  /// Without the file: whatever is installed counts as current.
  static void LoadDefaultVersionBundle();

  std::string DatabaseVersion() const;

 private:
  std::string Text(const std::string& name, std::string fallback = {}) const;

  std::map<std::string, std::string> values;
};

}  // namespace game
