#pragma once

#include <string>
#include <string_view>

#include "game/data/save/DataDecorateSync.h"

namespace game {

/// What tells the two resorts apart; everything else is the same code.
struct DecorationArea {
  int id = 1;
  int scene = 3;
  std::string_view missions, bigMissions;  ///< Tables of the rows.
  std::string_view startingProgress, startingBigProgress;
  StoredText DataDecorateSync::*objects;
  StoredText DataDecorateSync::*progress;
  StoredText DataDecorateSync::*bigProgress;
  std::string_view pictureInfix;  ///< Between an object's id and its look in a picture's name.
  std::string_view music;

  /// The picture of look `look` of object `object`; look 0 is its empty plot.
  std::string Picture(int object, int look) const;
  /// The folder of sprites that holds the object's pictures.
  std::string Folder(int object) const;
};

/// Area 1 unless `id` is 2.
const DecorationArea& AreaOf(int id);

}  // namespace game
