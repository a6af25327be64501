/*
 * Keeps marks in the save for the first two tries at a stage and turns a win in either into season
 * points. CheckFirlPlayLevel marks a try as played when the level opens, and RecordWin, RecordLoss
 * or RecordQuit later settles it. Between the two, GameManage::InteractFirstPlay tells that the
 * running try is the first, while a second try is recognised by its marks. The last result stays
 * in GameManage::UserinteractWinlose, which decides whether the next first try is worth triple.
 */
#include "game/level/run/SeasonPassTry.h"

#include "engine/time/WallClock.h"
#include "game/core/GameData.h"
#include "game/core/setting/Navigation.h"
#include "game/core/setting/Stage.h"
#include "game/core/setting/TimeText.h"
#include "game/core/setting/Unlocks.h"
#include "game/data/save/DataManager.h"
#include "game/data/save/PointSeasonPass.h"
#include "game/data/tables/ConnectDB.h"
#include "game/level/GameManage.h"

namespace game::SeasonPassTry {
namespace {

using namespace GameSetting;
using enum SeasonPassTryResult;
using PointSeasonPass::PointGoc;

DataSeasonPass& Season() { return DataManager::GetDataModel().dataSeasonPass; }

bool IsSet(const StoredText& mark) { return mark.Get() == DataSeasonPass::kOk; }

/// What has happened at the chosen stage this season.
struct Marks {
  bool IsSecondTryOpen() const {
    return IsSet(secondPlayed) && !IsSet(secondWon) && !IsSet(secondLost);
  }

  // Has to stay above the marks: members are initialised in the order of declaration, and each
  // mark below uses the key.
  std::string key = StageKey();
  StoredText firstPlayed = Season().SSP_FIRST_PLAY_LEVEL(key);
  StoredText firstWon = Season().SSP_WIN_FIRST(key);
  StoredText firstLost = Season().SSP_LOSE_FIRST(key);
  StoredText secondPlayed = Season().SSP_SECOND_PLAYER_LEVEL(key);
  StoredText secondWon = Season().SSP_WIN_SECOND(key);
  StoredText secondLost = Season().SSP_LOSE_SECOND(key);
};

// Super hard is tested first, so a stage with both flags gets 3 and not 2.
int DifficultyBonus() { return isSuperHard ? 3 : isHardLevel ? 2 : 0; }

// The callers have set their mark by now, so a win below the unlock level uses up the try and
// earns 0.
int Award(int points) {
  if (GameData::OnGetLevel(1) < LEVEL_UNLOCK_SSP) return 0;
  PointSeasonPass::PlusPoint(points);
  return points;
}

}  // namespace

// A start that is missing or cannot be parsed counts as no season. The season is over at the very
// moment its days have passed.
bool IsSeasonRunning() {
  const auto start = TryParseExactFormat(Season().SSP_TIME_START.Get());
  return start && start->AddDays(DataSeasonPass::kSeasonDays) > WallClock::UtcNow();
}

// The key contains the stage number held in the save. Once a win is stored that number can move
// on, and the marks of the finished try would no longer be found under the new key.
std::string StageKey() {
  const int stage = DataManager::GetInstance().GetLevelStage(IDWorldMap, Num_Levels);
  return DataSeasonPass::StageKey(IDWorldMap, Num_Levels, stage);
}

// With the first try lost and the second played but not settled, this gives Second. When the
// second is settled too, it gives Later.
Kind GetTyleLevelSSP() {
  const Marks marks;
  if (!IsSet(marks.firstPlayed)) return Kind::Later;
  if (IsSet(marks.firstLost)) return marks.IsSecondTryOpen() ? Kind::Second : Kind::Later;
  return IsSet(marks.secondPlayed) ? Kind::Later : Kind::First;
}

void CheckFirlPlayLevel() {
  if (!IsSeasonRunning()) return;
  Marks marks;
  GameManage::InteractFirstPlay = !IsSet(marks.firstPlayed);
  if (GameManage::InteractFirstPlay) {
    marks.firstPlayed = DataSeasonPass::kOk;
    // Also reached when the first try was cut short and has neither result: the next start then
    // counts as the second.
    Log::Info("KEY SEt FIRST: {}", marks.key);
  } else if (IsSet(marks.firstLost) || !IsSet(marks.firstWon)) {
    marks.secondPlayed = DataSeasonPass::kOk;
  }
}

// Clearing the flag, or setting secondWon, makes a repeated call for the same level return 0. A
// win at a later try also returns 0 and leaves the last result as it was.
int RecordWin() {
  if (!IsSeasonRunning()) return 0;
  Marks marks;
  if (std::exchange(GameManage::InteractFirstPlay, false)) {
    Log::Info("KEY: {}", marks.key);
    marks.firstWon = DataSeasonPass::kOk;
    GameManage::UserinteractWinlose = ResultWinFirst;
    return Award(PointPlusTag);  // What the player was promised before the level.
  }
  if (!marks.IsSecondTryOpen()) return 0;
  marks.secondWon = DataSeasonPass::kOk;
  GameManage::UserinteractWinlose = ResultWinSecond;
  return Award(GetPointNonX3SSP(Kind::Second));
}

void RecordLoss() {
  if (!IsSeasonRunning()) return;
  Marks marks;
  if (std::exchange(GameManage::InteractFirstPlay, false)) {
    marks.firstLost = DataSeasonPass::kOk;
    GameManage::UserinteractWinlose = ResultLoseFirst;
  } else if (marks.IsSecondTryOpen()) {
    marks.secondLost = DataSeasonPass::kOk;
    GameManage::UserinteractWinlose = ResultLoseSecond;
  } else {
    // Losing a later try replaces the last result, so it ends a run of first-try wins.
    GameManage::UserinteractWinlose = ResultLoseDefault;
  }
}

void RecordQuit() {
  if (GameManage::InteractFirstPlay || Marks{}.IsSecondTryOpen()) RecordLoss();
  // RecordLoss returns early outside a season, which would leave the flag set for the next level.
  GameManage::InteractFirstPlay = false;
}

bool CheckResultX3() {
  const auto& lastGifts = ConnectDB::LasGiftSSPData;
  return GameManage::UserinteractWinlose == ResultWinFirst && !lastGifts.empty() &&
         PointSeasonPass::GetCurrentLevel() >= lastGifts.front().levelx3Point;
}

int PointsOfNextTry() {
  const Marks marks;
  if (!IsSet(marks.firstPlayed))
    return CheckResultX3() ? GetPointX3SSP() : GetPointNonX3SSP(Kind::First);
  return IsSet(marks.secondPlayed) ? 0 : GetPointNonX3SSP(Kind::Second);
}

// The bonus is added after the tripling: a super hard stage gives 3 * PointGoc + 3, not three
// times the sum.
int GetPointX3SSP() { return 3 * PointGoc + DifficultyBonus(); }

// A second try is worth one point less than a first. On a super hard stage that is PointGoc + 2
// against PointGoc + 3.
int GetPointNonX3SSP(Kind kind) {
  if (kind == Kind::Later) return 0;
  return (kind == Kind::First ? PointGoc : PointGoc - 1) + DifficultyBonus();
}

}  // namespace game::SeasonPassTry
