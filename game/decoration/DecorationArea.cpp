#include "game/decoration/DecorationArea.h"

#include <fmt/core.h>

#include <vector>

#include "engine/assets/Atlas.h"
#include "game/core/setting/BundleCheck.h"

namespace game {
namespace {

/// The lake's objects, numbered from 1 as its scene lays them out; 0 is its background.
constexpr int kLakeObjects = 35;

constexpr DecorationArea kAreas[] = {
    {.id = 1,
     .scene = 3,
     .missions = "Mission",
     .bigMissions = "MissionBig",
     .startingProgress = "ProcessMission",
     .startingBigProgress = "ProcessMissionBig",
     .objects = &DataDecorateSync::DecorateData,
     .progress = &DataDecorateSync::MissionDecorateProcess,
     .bigProgress = &DataDecorateSync::Processmsb,
     .pictureInfix = "_Decorate_",
     .music = "Sounds/seaside"},
    {.id = 2,
     .scene = 5,
     .missions = "Mission2",
     .bigMissions = "MissionBig2",
     .startingProgress = "ProcessMission2",
     .startingBigProgress = "ProcessMissionBig2",
     .objects = &DataDecorateSync::Decorate2Data,
     .progress = &DataDecorateSync::MissionDecorate2Process,
     .bigProgress = &DataDecorateSync::Processmsb2,
     .pictureInfix = "_Decorate_D2_",
     .music = "decorate2/lakeside"},
};

/// Without its background the lake opens black, and an object without its pictures stays an empty
/// plot that no card can build: an archive that lacks either is refused, and the lake in place
/// stays.
std::vector<BundleNeeds> LakeNeeds() {
  std::vector<BundleNeeds> needs;
  for (int folder = 0; folder <= kLakeObjects; ++folder) {
    needs.emplace_back("decorate2", engine::Atlas::IndexPath(kAreas[1].Folder(folder)));
  }
  return needs;
}

const std::vector<BundleNeeds> kLakeNeeds = LakeNeeds();

}  // namespace

const DecorationArea& AreaOf(int id) { return kAreas[id == 2 ? 1 : 0]; }

// Area 1's pictures are built in, all in one folder; each of area 2's objects has a folder of its
// own in the downloaded archive.
std::string DecorationArea::Folder(int object) const {
  return id == 2 ? fmt::format("decorate2/{}", object) : "decorate/area1";
}

std::string DecorationArea::Picture(int object, int look) const {
  return fmt::format("{}/{}{}{}", Folder(object), object, pictureInfix, look);
}

}  // namespace game
