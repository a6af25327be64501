#pragma once

#include <string>

#include "game/data/save/DataManagerBase.h"
#include "game/data/save/RecordMap.h"

namespace game {

/// The upgrade levels of one restaurant's items.
class DataUpgrade final : public DataManagerBase {
 public:
  explicit DataUpgrade(std::string storageKey)
      : DataManagerBase{"upgr"}, records{std::move(storageKey)} {}

  /// An item never bought is at level 1. Change the copy and hand it to `SetData`.
  ModelUpgradeData GetUpgradeData(int itemId) {
    return records.Find(itemId).value_or(ModelUpgradeData{.id = itemId, .lvl = 1});
  }
  void SetData(const ModelUpgradeData& record) { records.Put(record); }

  const std::string& GetStorageKey() const { return records.StorageKey(); }
  std::string UpgradeDataToJson() { return records.Compact().Dump(); }

  void LoadAllDatas() override {
    DataManagerBase::LoadAllDatas();
    records.Unload();
  }

 private:
  RecordMap<ModelUpgradeData> records;
};

}  // namespace game
