#pragma once

// What nearly every component of the game needs, under its short name.

#include "engine/base/Log.h"
#include "engine/base/PerRun.h"
#include "engine/base/Random.h"
#include "engine/scene/Bound.h"
#include "engine/scene/Template.h"
#include "engine/time/Time.h"

namespace game {

using namespace engine;

}  // namespace game
