#pragma once

#include "engine/storage/JsonFields.h"
#include "game/data/save/Stored.h"

namespace game {

/// One object of a decoration area.
struct DataDecorate {
  int decorate_id = 0;
  int option = 0;       ///< The look chosen for it.
  bool active = false;  ///< Built and shown.
  JSON_FIELDS(decorate_id, option, active)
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
