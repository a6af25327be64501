#pragma once

#include <optional>

#include "engine/time/DateTime.h"

/// How many spins of the lucky wheel the day still gives: a few free ones, then a few more for a
/// video each, for a while after the first video. Everything is read from the save afresh.
namespace game::SpinWheelRules {

/// How long the spins for videos last after the first video of a round.
inline constexpr int kVideoHours = 4;

/// Free spins taken today.
int UsedFree();
/// Spins taken for videos in this round of videos.
int UsedOfVideo();
/// Whether a round of spins for videos has begun.
bool VideoRunning();
bool FreeLeft();
/// When the round of spins for videos began.
std::optional<engine::DateTime> VideoTime();
bool VideoSpinsLeft();
/// Ends the round of spins for videos once its hours are over.
void CheckLasttimewatchAdsSpin();
/// Whether a spin costs nothing but perhaps a video: what the map's badge tells.
bool HasFreeSpin();

}  // namespace game::SpinWheelRules
