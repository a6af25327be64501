#pragma once

#include "game/core/Engine.h"
#include "game/map/Gates.h"

namespace game {

class DragSelectLevel;
class MapSite;

/// Shows of what the player has gained. All of it is in the save before they begin, and each ends
/// once its last popup is closed.
namespace Ceremonies {

/// The level's new star lands, and its key and card fly to their counters.
Routine ShowWinnings(Ref<DragSelectLevel> level);
Routine OpenSite(Ref<MapSite> site, Gates::Opened opened);

}  // namespace Ceremonies
}  // namespace game
