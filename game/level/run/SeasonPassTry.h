#pragma once

#include <optional>
#include <string>

/// While the season pass runs, the first two tries at a stage earn points. Nothing is marked or
/// recorded outside a season.
namespace game::SeasonPassTry {

enum class Kind { First, Second, Later };

bool IsSeasonRunning();
/// Names the chosen stage in the season's store.
std::string StageKey();
/// Which try is running.
Kind GetTyleLevelSSP();

/// As the level scene opens.
void CheckFirlPlayLevel();
/// Before the stage is stored as won. Gives the points that it earned.
int RecordWin();
void RecordLoss();
/// A loss, but giving up a third try does not break a run of first-try wins.
void RecordQuit();

/// Whether a run of first-try wins has tripled the base points.
bool CheckResultX3();
/// For the chosen stage's difficulty.
int GetPointX3SSP();
int GetPointNonX3SSP(Kind kind);
/// What a win would earn if the player started the stage now.
int PointsOfNextTry();

}  // namespace game::SeasonPassTry
