#pragma once

#include <map>
#include <optional>
#include <string>

namespace game {

/// The host's list of current versions and switches: a flat JSON object of texts.
class VersionFile {
 public:
  /// A longer file is not read: it holds a dozen short keys.
  static constexpr size_t kMostBytes = 64 << 10;
  /// Versions, switches and ad keys are short. A longer value counts as absent, and so can never
  /// reach the preferences.
  static constexpr size_t kLongestValue = 256;

  /// Nothing for an empty object, for anything that is not an object, or for a file that is too
  /// long.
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
