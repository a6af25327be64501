#pragma once

#include "engine/scene/Signal.h"
#include "game/data/save/DataManagerBase.h"
#include "game/data/save/RecordMap.h"

namespace game {

/// The score and the claimed levels of each achievement, by its key in the "Achievement" table.
class DataAchievement final : public DataManagerBase {
 public:
  DataAchievement() : DataManagerBase{"achi"} {}

  ModelAchievement GetAchievement(int id);
  void SetData(const ModelAchievement& record) { records.Put(record); }

  void AddScoreAchiment(int id, int number);
  int GetScoreAchiment(int id) { return GetAchievement(id).score; }
  void SetScoreAchiment(int id, int score);
  int GetLevelDoneAchiment(int id) { return GetAchievement(id).levelDone; }
  void SetLevelDoneAchiment(int id, int levelDone);

  /// Every stored record in the compact form that the server keeps, as a JSON text.
  std::string RecordsToJson();
  const std::string& RecordsStorageKey() const { return records.StorageKey(); }
  void LoadAllDatas() override;

  /// After each `AddScoreAchiment`. The map listens, to recheck its achievement notice.
  engine::Signal<> onScoreAdded;
  /// The map has an achievement notice waiting to open. Not saved.
  bool ShowAchieNotice = false;

 private:
  RecordMap<ModelAchievement> records{"achi"};
};

}  // namespace game
