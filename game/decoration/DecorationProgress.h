#pragma once

#include <map>
#include <vector>

#include "game/core/PlayerPrefKey.h"
#include "game/core/PrefValue.h"
#include "game/data/save/DataDecorateSync.h"
#include "game/data/tables/DecorationRows.h"

/// The rules of a resort's progress, apart from any scene.
namespace game::DecorationProgress {

/// Videos watched for looks in the picker, in both areas and for good.
inline constexpr PrefValue<int> kOptionVideosWatched{PlayerPrefKey::ADS_SELECTOPTION_DECO};

/// A list saved by an older version of the content, made to fit the current one: entries that it
/// lacks come from `current`, and entries beyond `current`'s length are dropped. A content update
/// that adds objects or missions so never indexes a save past its end.
template <class Entry>
std::vector<Entry> FitToContent(std::vector<Entry> saved, const std::vector<Entry>& current) {
  if (saved.size() > current.size()) saved.resize(current.size());
  saved.insert(saved.end(), current.begin() + static_cast<long>(saved.size()), current.end());
  return saved;
}

/// The same for mission progress, whose ids and phases are the content's, not the player's.
std::vector<ProcessMission> FitToContent(std::vector<ProcessMission> saved,
                                         const std::vector<ProcessMission>& starting);

/// The phase of the first mission not yet built; 0 once all are.
int CurrentPhase(const std::vector<ProcessMission>& progress);
bool IsAreaComplete(const std::vector<ProcessMission>& progress);

/// Whether the entry owns look 1 to 3; no other look is ever owned.
bool Owns(const ProcessMission& entry, int look);
/// Marks look 1 to 3 owned; any other look changes nothing.
void Own(ProcessMission& entry, int look);

/// Counts one build towards the big missions: the first whose reward is not yet claimed, or past
/// it while it is full. Gives the index it counted for, or -1 when every reward is claimed and
/// nothing changed.
int CountBuild(std::vector<ProcessMissionBig>& progress, const std::map<int, MissionBigData>& rows);

}  // namespace game::DecorationProgress
