#pragma once

#include <string>
#include <string_view>

#include "engine/storage/JsonFields.h"
#include "game/data/save/ValueMap.h"

namespace game {

/// One upgradable item of a restaurant.
struct ModelUpgradeData {
  int id = 0;
  int lvl = 0;
  int eff = 0;    ///< Saved and sent, never interpreted.
  int effgp = 0;  ///< 1 once a level has shown the upgrade's effect.
  JSON_FIELDS(id, lvl, eff, effgp)
};

struct ModelAchievement {
  int id = 0;
  int score = 0;
  int levelDone = 0;  ///< How many of its levels have been claimed.
  JSON_FIELDS(id, score, levelDone)
};

/// Records of integers by their `id`. The save holds each as an object; the server gets it in
/// compact form, as the array of its fields.
template <class Record>
class RecordMap {
 public:
  explicit RecordMap(std::string storageKey);

  /// The stored form of a map pulled from the server, which may mix both forms of record. Nothing
  /// if it cannot be read.
  static std::optional<std::string> FromServer(std::string_view text);

  const std::string& StorageKey() const { return records.StorageKey(); }
  std::optional<Record> Find(int id);
  void Put(const Record& record);
  /// The whole map in compact form.
  engine::Json Compact();
  void Unload() { records.Unload(); }

 private:
  ValueMap records;
};

}  // namespace game
