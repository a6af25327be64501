/*
 * Changes one field of an achievement by copying its record, editing the copy and putting the
 * whole record back, so the score survives a change of levels and the reverse.
 */
#include "game/data/save/DataAchievement.h"

#include "engine/storage/Json.h"

namespace game {

ModelAchievement DataAchievement::GetAchievement(int id) {
  return records.Find(id).value_or(ModelAchievement{.id = id});
}

// Signals after the new sum is stored; `SetScoreAchiment` alone stays silent.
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

std::string DataAchievement::RecordsToJson() { return records.Compact().Dump(); }

void DataAchievement::LoadAllDatas() {
  DataManagerBase::LoadAllDatas();
  records.Unload();
}

}  // namespace game
