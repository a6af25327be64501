#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/storage/Json.h"
#include "engine/storage/Prefs.h"

namespace game {

/// A JSON object that lives in one text preference: read on first use, rewritten on every change.
class ValueMap {
 public:
  /// The members that did not read as the map holds them, and so took a stand-in: the value
  /// that they came near, or none, which leaves their default.
  using Unread = std::vector<std::string>;
  /// Gives a parsed text in the form that the map holds, with what it could read of each member.
  /// Throws `JsonError` if the text is no map at all.
  using Reader = engine::Json (*)(const engine::Json& stored, Unread& unread);

  /// An unreadable text is copied to its key with this ending before anything overwrites it.
  static constexpr std::string_view kUnreadableSuffix = ".unreadable";

  ValueMap(std::string storageKey, Reader reader);

  /// The numbers that a member holds as the game uses it, and what it holds when it has none.
  struct Range {
    double lowest, highest;
    double byDefault = 0;
  };
  /// A number outside the range reads as none, and takes the default: a damaged "1e300" is not a
  /// player's gems. `member` empty gives the range of every member of the map.
  static void SetRange(std::string_view storageKey, std::string_view member, Range range);
  /// What a member that a map lacks reads as: the first read stores it, so a save that never read
  /// it and one that did hold the same.
  static double DefaultOf(std::string_view storageKey, std::string_view member);

  /// Whether the preference reads as the map of values that it is kept for, every member as it
  /// should, by any map that has been made in this process; a preference that no map keeps
  /// always reads.
  static bool Reads(std::string_view storageKey, const engine::Prefs::Value& value);
  /// Whether a map made in this process keeps the preference.
  static bool IsMap(std::string_view storageKey);
  /// The saved text of the map under `storageKey` with the server's copy in the place of what did
  /// not read here: the members named, or the whole map when none are. A member that does not
  /// read in the server's copy either keeps its stand-in, but none above its default: nothing
  /// holds it as hers. Nothing if nothing changes.
  static std::optional<std::string> WithServersCopy(std::string_view storageKey,
                                                    std::string_view server, const Unread& members);

  /// Also the category under which the change log files this map.
  const std::string& StorageKey() const { return storageKey; }
  const engine::Json& Values();

  /// Stores the value and reports it to the change log, in the form `reported` if that is given.
  void Set(std::string_view key, const engine::Json& value) { Set(key, value, value); }
  void Set(std::string_view key, const engine::Json& value, const engine::Json& reported);
  /// Stores a default that a read missed. Reported like `Set`, but it is no change of the
  /// player's: on a member that did not read it stands in for what the server's copy gives.
  void SetDefault(std::string_view key, const engine::Json& value);
  void Delete(std::string_view key);

  /// None of these three is reported. Only `Clear` touches the preference.
  void Clear();
  void Unload() { values.reset(); }

 private:
  engine::Json& Loaded();
  engine::Json Load() const;
  struct Parsed {
    engine::Json values;
    Unread unread;
  };
  /// Nothing if it is no map at all.
  static std::optional<Parsed> Parse(std::string_view storageKey, std::string_view text,
                                     Reader reader);
  static const Range* RangeOf(std::string_view storageKey, std::string_view member);
  void Save();

  std::string storageKey;
  Reader reader;
  std::optional<engine::Json> values;
};

}  // namespace game
