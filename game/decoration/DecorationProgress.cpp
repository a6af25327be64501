/*
 * Works purely on the lists passed in, so callers load them beforehand and store them afterwards.
 * Missions are matched to the content by position, and big missions to their rows by using the
 * position as the key.
 */
#include "game/decoration/DecorationProgress.h"

#include <algorithm>
#include <array>

namespace game::DecorationProgress {

std::vector<ProcessMission> FitToContent(std::vector<ProcessMission> saved,
                                         const std::vector<ProcessMission>& starting) {
  // Naming the template argument picks the template; a plain call would choose this overload again
  // and recurse without end.
  saved = FitToContent<ProcessMission>(std::move(saved), starting);
  for (size_t index = 0; index < saved.size(); ++index) {
    saved[index].ID = starting[index].ID;
    saved[index].Phase = starting[index].Phase;
  }
  return saved;
}

int CurrentPhase(const std::vector<ProcessMission>& progress) {
  const auto open = std::ranges::find(progress, false, &ProcessMission::Builted);
  return open == progress.end() ? 0 : open->Phase;
}

bool IsAreaComplete(const std::vector<ProcessMission>& progress) {
  // An empty list counts as complete too, in line with CurrentPhase giving 0 for it.
  return std::ranges::all_of(progress, &ProcessMission::Builted);
}

namespace {

/// Null for a look other than 1 to 3.
template <class Entry>
auto LookFlag(Entry& entry, int look) -> decltype(&entry.BuyOtion1) {
  const std::array flags{&entry.BuyOtion1, &entry.BuyOtion2, &entry.BuyOtion3};
  return look >= 1 && look <= 3 ? flags[look - 1] : nullptr;
}

}  // namespace

bool Owns(const ProcessMission& entry, int look) {
  const bool* flag = LookFlag(entry, look);
  return flag && *flag;
}

void Own(ProcessMission& entry, int look) {
  if (bool* flag = LookFlag(entry, look)) *flag = true;
}

int CountBuild(std::vector<ProcessMissionBig>& progress,
               const std::map<int, MissionBigData>& rows) {
  const int count = std::min(static_cast<int>(progress.size()), static_cast<int>(rows.size()));
  int index = 0;
  while (index < count && progress[index].Rewarded) ++index;
  if (index >= count) return -1;

  const auto need = [&](int at) { return rows.at(at).CountNeed; };
  // A full big mission whose reward waits to be claimed passes the count on to the next.
  while (index < count - 1 && progress[index].process >= need(index)) ++index;
  // With needs of 3 and 5 and progress of 3 and 1, both unclaimed, the count moves to index 1 and
  // makes it 2. A full last entry stays as it is, though its index is still returned.
  if (progress[index].process < need(index)) ++progress[index].process;
  return index;
}

}  // namespace game::DecorationProgress
