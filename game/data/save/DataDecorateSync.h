#pragma once

#include "engine/storage/JsonFields.h"
#include "game/data/save/Stored.h"

namespace game {

/// One object of a decoration area.
struct DataDecorate {
  int decorate_id = 0;
  int option = 0;       ///< The look it shows, 1 to 3; 0 before one was chosen.
  bool active = false;  ///< Shown in the scene.
  JSON_FIELDS(decorate_id, option, active)
};

/// How far the mission of one object has come. The misspelt names are those of the saves.
struct ProcessMission {
  int ID = 0;
  bool Builted = false;
  int Phase = 0;
  bool BuyOtion1 = false, BuyOtion2 = false, BuyOtion3 = false;  ///< The looks owned.
  JSON_FIELDS(ID, Builted, Phase, BuyOtion1, BuyOtion2, BuyOtion3)
};

/// How far one big mission has come; entry k belongs to the big mission keyed k.
struct ProcessMissionBig {
  int Level = 0;
  int process = 0;  ///< Builds counted, up to the big mission's `CountNeed`.
  bool Rewarded = false;
  JSON_FIELDS(Level, process, Rewarded)
};

/// The state of the two decoration areas as JSON texts, each empty until its area first saves.
class DataDecorateSync final : public DataManagerBase {
 public:
  DataDecorateSync() : DataManagerBase{"decorate"} {}

  /// Arrays of `DataDecorate`.
  StoredText DecorateData{this, "DecorateData", {.initial = ""}};
  StoredText Decorate2Data{this, "Decorate2Data", {.initial = ""}};
  /// The big missions, in the shape of the "ProcessMissionBig" tables.
  StoredText Processmsb{this, "Processmsb", {.initial = ""}};
  StoredText Processmsb2{this, "Processmsb2", {.initial = ""}};
  StoredText MissionDecorateProcess{this, "MissionDecorateProcess", {.initial = ""}};
  StoredText MissionDecorate2Process{this, "MissionDecorate2Process", {.initial = ""}};
  StoredInt NumAdsDecoMissionWatched{this, "NumAdsDecoMissionWatched", {.initial = 0}};
};

}  // namespace game
