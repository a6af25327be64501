/*
 * Picks the tutorial for the level just reached from a table of levels and saved flags.
 * HoldBackNotices uses the same choice to decide whether an achievement notice must wait.
 */
#include "game/maphub/entry/MapTutorials.h"

#include "game/core/GameData.h"
#include "game/core/Lessons.h"
#include "game/core/PlayerPrefKey.h"
#include "game/core/setting/Boosts.h"
#include "game/core/setting/Navigation.h"
#include "game/core/setting/Tutorials.h"
#include "game/core/setting/Unlocks.h"

namespace game::MapTutorials {
namespace {

using namespace GameSetting;
using namespace PlayerPrefKey;
using enum TypeMoreTutorial;

constexpr int kFirstGate = 11;

struct Lesson {
  TypeMoreTutorial type;
  int level;  ///< Counted across the worlds.
  const char* flag;
  // Defaults to `flag`, so a lesson with a single flag simply tests it twice.
  const char* laterFlag = flag;  ///< Ends it as well.
};

// The first level of the second world gives TOTAL_LEVEL_WORLD1 + 1, the level at which
// TutorialNewCoin is listed.
int LevelReached() {
  return GameData::OnGetLevel() + (IDWorldMap > 1 ? GameData::TOTAL_LEVEL_WORLD1 : 0);
}

}  // namespace

std::optional<TypeMoreTutorial> Due() {
  const Lesson lessons[] = {
      {TutorialLevel2, 2, TUTORIAL_NEXT_LEVEL},
      {TutorialInfinityHeart, 4, TUTORIAL_HEART},
      {TutorialCupcake, LEVEL_UNLOCK_CUPCAKE, TUTORIAL_BOOST_10},
      {TutorialBoot1, lvUnlockBoost[1], TUTORIAL_BOOST_1},
      {TutorialBoot3, lvUnlockBoost[3], TUTORIAL_BOOST_3},
      {TutorialBootPatience, lvUnlockBoost[5], TUTORIAL_BOOST_5},
      {TutorialFastCooking, lvUnlockBoost[6], TUTORIAL_BOOST_6},
      {TutorialNewCoin, GameData::TOTAL_LEVEL_WORLD1 + 1, TUTORIAL_NEW_COIN},
      {TutorialBoot4, lvUnlockBoost[4], TUTORIAL_BOOST_4},
      {TutorialBoot11, lvUnlockBoost[11], TUTORIAL_BOOST_11},
      // Last, so that one whose screen is missing keeps no gift from being given.
      {TutorialDecorate, LEVEL_UNLOCK_DECORATE, TUTORIAL_DECORATE_MAP, TUTORIAL_DECORATE},
      {TutorialShop, 13, FREEBOOST_X2_COINS},
      {TutorialSocial, LEVEL_UNLOCK_SOCIAL, TUTORIAL_SOCIAL},
  };
  for (const auto& [type, level, flag, laterFlag] : lessons) {
    // The level must match exactly, so a lesson missed at its level is not made up later. If
    // several match, the first in the table wins.
    if (level == LevelReached() && !HasTutorial(flag) && !HasTutorial(laterFlag)) return type;
  }
  return std::nullopt;
}

bool HoldBackNotices() {
  if (LevelReached() == kFirstGate && !HasTutorial(TUTORIAL_COLLECT_KEY)) return true;
  const auto due = Due();
  // These three may be due without holding a notice back.
  return due && due != TutorialDecorate && due != TutorialSocial && due != TutorialNewCoin;
}

}  // namespace game::MapTutorials
