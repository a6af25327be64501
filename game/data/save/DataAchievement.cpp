#include "game/data/save/DataAchievement.h"

#include "game/data/sync/DataSyncUtils.h"

namespace game {

ModelAchievement DataAchievement::GetAchievement(int id) {
  return records.Find(id).value_or(ModelAchievement{.id = id});
}

void DataAchievement::AddScoreAchiment(int id, int number) {
  SetScoreAchiment(id, GetScoreAchiment(id) + number);
  onScoreAdded();
}

void DataAchievement::SetScoreAchiment(int id, int score) {
  ModelAchievement record = GetAchievement(id);
  record.score = score;
  SetData(record);
}

void DataAchievement::SetLevelDoneAchiment(int id, int levelDone) {
  ModelAchievement record = GetAchievement(id);
  record.levelDone = levelDone;
  SetData(record);
}

void DataAchievement::ReportAll() {
  const engine::Json compact = records.Compact();
  for (const auto& [id, fields] : compact.AsObject()) {
    DataSyncUtils::AddChangedKey(records.StorageKey(), id, fields);
  }
}

void DataAchievement::LoadAllDatas() {
  DataManagerBase::LoadAllDatas();
  records.Unload();
}

}  // namespace game
