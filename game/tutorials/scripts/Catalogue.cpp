/*
 * Ties each tutorial type to its stored flag, its number of steps, the coroutine that plays it and
 * the conditions for starting it, all in one constant table. FindScript picks the row of a type,
 * and IsDue on that row tells from the flag, the screen and the predicate whether the script may
 * start now. Neither changes anything, since flags are set from inside the scripts. The number of
 * steps has to cover the highest step that a script shows: TutorialUpgrade goes from 0 to 6 and
 * has 7.
 */
#include "game/tutorials/scripts/Catalogue.h"

#include "game/core/PlayerPrefKey.h"
#include "game/core/setting/Tutorials.h"
#include "game/tutorials/scripts/Scripts.h"
#include "game/ui/popup/UIController.h"

namespace game {
namespace {

using namespace PlayerPrefKey;
using namespace Scripts;
using Type = TypeMoreTutorial;
using UI = UIController;

// clang-format off
constexpr ScriptEntry kScripts[] = {
    {Type::TutorialBurn,            TUTORIAL_BURN,        1, TutorialBurn},
    {Type::TutorialTips,            TUTORIAL_TIPS,        1, TutorialTips, IsLevelInFullSwing},
    {Type::TutorialMaxCombo,        TUTORIAL_MAX_COMBO,   1, TutorialMaxCombo, IsMaxComboShowing},
    {Type::TutorialCondition,       {},                   1, TutorialCondition, IsConditionNew},
    {Type::TutorialNeedMoreTime,    TUTORIAL_NEED_TIME,   2, TutorialNeedMoreTime, [] { return Owns(BOOST_TYPE::BOOST8); }},
    {Type::TutorialNeedMoreCus,     TUTORIAL_NEED_CUS,    2, TutorialNeedMoreCus, [] { return Owns(BOOST_TYPE::BOOST7); }},
    {Type::TutorialNSC,             TUTORIAL_NEED_SC,     1, ShowTutNSC, [] { return Owns(BOOST_TYPE::BOOST9); }},

    {Type::TutorialInfinityHeart,   TUTORIAL_HEART,       2, TutorialInfinityHeart},
    {Type::TutorialCupcake,         TUTORIAL_BOOST_10,    1, [](Lesson lesson) { return TutorialBoot(lesson, 10); }},
    {Type::TutorialBootPatience,    TUTORIAL_BOOST_5,     1, [](Lesson lesson) { return TutorialBoot(lesson, 5); }},
    {Type::TutorialBoot4,           TUTORIAL_BOOST_4,     1, [](Lesson lesson) { return TutorialBoot(lesson, 4); }},
    {Type::TutorialBoot1,           TUTORIAL_BOOST_1,     2, [](Lesson lesson) { return TutorialBoot(lesson, 1); }},
    {Type::TutorialBoot3,           TUTORIAL_BOOST_3,     2, [](Lesson lesson) { return TutorialBoot(lesson, 3); }},
    {Type::TutorialFastCooking,     TUTORIAL_BOOST_6,     2, [](Lesson lesson) { return TutorialBoot(lesson, 6); }},
    {Type::TutorialBoot11,          TUTORIAL_BOOST_11,    2, [](Lesson lesson) { return TutorialBoot(lesson, 11); }},

    {Type::TutorialLevel2,          TUTORIAL_NEXT_LEVEL,  2, TutorialLevel2},
    {Type::TutorialLevel11,         TUTORIAL_LEVEL11,     1, TutorialLevel11},
    {Type::TutorialReplay,          TUTORIAL_COLLECT_KEY, 1, TutorialReplay, IsShortOfKeys},
    {Type::TutorialUpgrade,         TUTORIAL_UPGRADE,     7, TutorialUpgrade, nullptr, &UI::InitPopupUpgrade},
    {Type::TutorialShop,            FREEBOOST_X2_COINS,   4, TutorialShop, nullptr, &UI::kShop},
    {Type::TutorialDailyWeeklyGift, TUTORIAL_DAILY_GIFT,  2, TutorialDailyWeeklyGift, nullptr, &UI::kShop},
    {Type::TutorialSocial,          TUTORIAL_SOCIAL,      1, TutorialSocial, nullptr, &UI::InitPopupUISocial},
    {Type::TutorialAskHeartSocial,  TUTORIAL_ASKHEART,    1, TutorialAskHeartSocial, nullptr, &UI::InitPopupUISocial},
    {Type::TutorialDailyTask,       TUTORIAL_DAILYTASK,   1, TutorialDailyTask, nullptr, &UI::InitDailyTask},
    {Type::TutorialNewCoin,         TUTORIAL_NEW_COIN,    2, TutorialNewCoin, nullptr, &UI::InitExchangeCoinShop},
    {Type::TutorialSSP,             TUTORIAL_SSP,         4, TutorialSSP, nullptr, &UI::kSeasonPass},
    {Type::TutorialDecorate,        TUTORIAL_DECORATE,   12, TutorialDecorate, IsDecorationNew, &UI::InitSelectOptionController},
};
// clang-format on

}  // namespace

// A row with an empty flag skips the stored check, so its predicate alone must tell whether the
// lesson has been seen. TutorialCondition is such a row, because its flag depends on the level's
// condition.
bool ScriptEntry::IsDue() const {
  if (!flag.empty() && GameSetting::HasTutorial(flag)) return false;
  // A null screen or predicate counts as met. The predicate is called last, only with the flag
  // unset and the screen there, so IsDecorationNew is not asked before its screen exists.
  return (!screen || screen->Exists()) && (!applies || applies());
}

// Searches in table order and returns the first match, so a second row for the same type would
// never be reached. The result points into the static table and stays valid for the whole run.
const ScriptEntry* FindScript(TypeMoreTutorial type) {
  const auto* entry = std::ranges::find(kScripts, type, &ScriptEntry::type);
  return entry == std::end(kScripts) ? nullptr : entry;
}

}  // namespace game
