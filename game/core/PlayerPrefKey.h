/*
 * Gives a constant to each text, grouped by feature. These are plain character arrays: whether a
 * number or a string is stored under a key is up to the code that uses it. Being inline, each
 * constant is one object however many source files include the header. Many names equal their
 * texts, but others differ in case, in spelling or by an ending of _1, so go by the text and not
 * the name when looking for a key in a save.
 */
#pragma once

/// Names of preference keys and tutorial flags. Saves hold the texts, so they never change,
/// misspellings included.
namespace game::PlayerPrefKey {

// Tutorials
inline constexpr char INSTRUCTION_DISH_TUTORIAL[] = "INSTRUCTION_DISH_TUTORIAL";
// The text is in mixed case and also begins "Tutorial_burn" and the three "Tutorial_need_" texts,
// so a search by prefix would catch those too.
inline constexpr char TUTORIAL[] = "Tutorial";
inline constexpr char TUTORIAL_ASKHEART[] = "TUTORIAL_ASKHEART";
// Ends in an underscore, so that adding a number gives the text of a constant below: with 12 it
// becomes "TUTORIAL_BOOST_12". The stem and the numbered texts have to stay in step.
inline constexpr char TUTORIAL_BOOST[] = "TUTORIAL_BOOST_";
inline constexpr char TUTORIAL_BOOST_1[] = "TUTORIAL_BOOST_1";
inline constexpr char TUTORIAL_BOOST_2[] = "TUTORIAL_BOOST_2";
inline constexpr char TUTORIAL_BOOST_3[] = "TUTORIAL_BOOST_3";
inline constexpr char TUTORIAL_BOOST_4[] = "TUTORIAL_BOOST_4";
inline constexpr char TUTORIAL_BOOST_5[] = "TUTORIAL_BOOST_5";
inline constexpr char TUTORIAL_BOOST_6[] = "TUTORIAL_BOOST_6";
// The numbers jump from 6 to 10. A loop from 1 to 12 over the stem would also build texts for 7, 8
// and 9, which have no constant here.
inline constexpr char TUTORIAL_BOOST_10[] = "TUTORIAL_BOOST_10";
inline constexpr char TUTORIAL_BOOST_11[] = "TUTORIAL_BOOST_11";
inline constexpr char TUTORIAL_BOOST_12[] = "TUTORIAL_BOOST_12";
// Not the same flag as TUT_BURN: this text is "Tutorial_burn" and that one is "tut_burn", so
// setting one leaves the other alone.
inline constexpr char TUTORIAL_BURN[] = "Tutorial_burn";
inline constexpr char TUTORIAL_COLLECT_KEY[] = "TUTORIAL_COLLECT_KEY";
inline constexpr char TUTORIAL_DAILYTASK[] = "TUTORIAL_DAILYTASK";
inline constexpr char TUTORIAL_DAILY_GIFT[] = "TUTORIAL_DAILY_GIFT";
// This whole text also begins the next two, so compare complete texts and not beginnings.
inline constexpr char TUTORIAL_DECORATE[] = "TUTORIAL_DECORATE";
inline constexpr char TUTORIAL_DECORATE_BUILD[] = "TUTORIAL_DECORATE_BUILD";
inline constexpr char TUTORIAL_DECORATE_MAP[] = "TUTORIAL_DECORATE_MAP";
// Separate from both TUTORIAL_ASKHEART and TUT_HEART, whose texts differ from this one.
inline constexpr char TUTORIAL_HEART[] = "TUTORIAL_HEART";
inline constexpr char TUTORIAL_LEVEL11[] = "TUTORIAL_LEVEL11";
inline constexpr char TUTORIAL_MAX_COMBO[] = "TUTORIAL_MAX_COMBO";
// This text and the next two have a capital only at the start. A key built from the constant's
// name would miss the saved one.
inline constexpr char TUTORIAL_NEED_CUS[] = "Tutorial_need_cus";
inline constexpr char TUTORIAL_NEED_SC[] = "Tutorial_need_sc";
inline constexpr char TUTORIAL_NEED_TIME[] = "Tutorial_need_time";
inline constexpr char TUTORIAL_NEW_COIN[] = "TUTORIAL_NEW_COIN";
inline constexpr char TUTORIAL_NEXT_LEVEL[] = "TUTORIAL_NEXT_LEVEL";
inline constexpr char TUTORIAL_REPLAY[] = "TUTORIAL_REPLAY";
inline constexpr char TUTORIAL_SOCIAL[] = "TUTORIAL_SOCIAL";
inline constexpr char TUTORIAL_SSP[] = "TUTORIAL_SSP";
inline constexpr char TUTORIAL_TIPS[] = "TUTORIAL_TIPS";
inline constexpr char TUTORIAL_UPGRADE[] = "TUTORIAL_UPGRADE";
// The last five of this group are in lower case throughout and begin with "tut_", as their names
// do not show.
inline constexpr char TUT_BURN[] = "tut_burn";
inline constexpr char TUT_HEART[] = "tut_heart";
inline constexpr char TUT_NOBURN[] = "tut_noburn";
inline constexpr char TUT_NOCUSLEAVE[] = "tut_nocusleave";
inline constexpr char TUT_NOTRASH[] = "tut_notrash";

// Season pass
inline constexpr char SSP_CLAIM_BUY[] = "SSP_CLAIM_BUY";
inline constexpr char SSP_CLAIM_FREE[] = "SSP_CLAIM_FREE";
inline constexpr char SSP_FIRST_PLAY_LEVEL[] = "SSP_FIRST_PLAY_LEVEL";
inline constexpr char SSP_LEVEL_WHEN_STARTGAME[] = "SSP_LEVEL_WHEN_STARTGAME";
inline constexpr char SSP_LOSE_FIRST[] = "SSP_LOSE_FIRST";
inline constexpr char SSP_LOSE_SECOND[] = "SSP_LOSE_SECOND";
inline constexpr char SSP_PLUS_POINT_LEVEL[] = "SSP_PLUS_POINT_LEVEL";
inline constexpr char SSP_POINT[] = "SSP_POINT";
inline constexpr char SSP_PURCHASE[] = "SSP_PURCHASE";
// Says PLAYER where SSP_FIRST_PLAY_LEVEL says PLAY, in the name and in the text, so the two keys
// cannot be built from one pattern.
inline constexpr char SSP_SECOND_PLAYER_LEVEL[] = "SSP_SECOND_PLAYER_LEVEL";
inline constexpr char SSP_TIME_START[] = "SSP_TIME_START";
inline constexpr char SSP_WIN_FIRST[] = "SSP_WIN_FIRST";
inline constexpr char SSP_WIN_SECOND[] = "SSP_WIN_SECOND";

// Daily tasks, gifts and the wheel
inline constexpr char ADS_SPIN_QUANTITY[] = "ADS_SPIN_QUANTITY";
inline constexpr char CLAIM_GIFT_DAILYTASK[] = "CLAIM_GIFT_DAILYTASK";
// The text ends in _1, which the name leaves out. RANDOM_DAILY and TIME_SPIN_ADS below do the
// same. Without the ending, a key would address a different preference.
inline constexpr char COUNT_TIME_DAILYTASK[] = "COUNT_TIME_DAILYTASK_1";
inline constexpr char DAILYTASK_NUM_WATCHED_F5[] = "DAILYTASK_NUM_WATCHED_F5";
// In mixed case without an underscore, like the "ScoreTask" of SCORE_TASK.
inline constexpr char DAILY_BONUS[] = "DailyBonus";
inline constexpr char DAILY_TASK_GIFT[] = "DAILY_TASK_GIFT";
inline constexpr char DONE_DAILY_TASK[] = "DONE_DAILY_TASK";
inline constexpr char FREE_SPIN[] = "FREE_SPIN";
// A key of its own, although its text begins with that of FREE_SPIN.
inline constexpr char FREE_SPIN_QUANTITY[] = "FREE_SPIN_QUANTITY";
inline constexpr char RANDOM_DAILY[] = "RANDOM_DAILY_1";
inline constexpr char SCORE_TASK[] = "ScoreTask";
inline constexpr char SHOW_DAILY_TASK[] = "SHOW_DAILY_TASK";
inline constexpr char ShowAchievementNum[] = "ShowAchievementNum";
inline constexpr char TIME_SPIN_ADS[] = "TIME_SPIN_ADS_1";
inline constexpr char WATCH_DAILY_GIFT[] = "WATCH_DAILY_GIFT";
inline constexpr char WATCH_WEEKLY_GIFT[] = "WATCH_WEEKLY_GIFT";

// Ads
inline constexpr char ADSINTER_GAMELOSE_CLOSE[] = "ADSINTER_GAMELOSE_CLOSE";
inline constexpr char ADSINTER_GAMELOSE_RETRY[] = "ADSINTER_GAMELOSE_RETRY";
inline constexpr char ADSINTER_GAMEWIN[] = "ADSINTER_GAMEWIN";
inline constexpr char ADSINTER_UPGRADE[] = "ADSINTER_UPGRADE";
// This and the next two have _1 in the text only, and so does DAY_IAPADS.
inline constexpr char ADS_FREECOINS_TIME[] = "ADS_FREECOINS_TIME_1";
inline constexpr char ADS_GAMEWIN_TIME[] = "ADS_GAMEWIN_TIME_1";
inline constexpr char ADS_HEART_TIME[] = "ADS_HEART_TIME_1";
inline constexpr char ADS_SELECTOPTION_DECO[] = "ADS_SELECTOPTION_DECO";
inline constexpr char CONVERT_ADS_QUANTITY[] = "CONVERT_ADS_QUANTITY";
inline constexpr char DAY_IAPADS[] = "DAY_IAPADS_1";
inline constexpr char FREEBOOST_X2_COINS[] = "FREEBOOST_X2_COINS";
inline constexpr char FREE_2ND_CHANCE_ADS_QUANTITY[] = "FREE_2ND_CHANCE_ADS_QUANTITY";
inline constexpr char FREE_NMC_ADS_QUANTITY[] = "FREE_NMC_ADS_QUANTITY";
inline constexpr char FREE_NMT_ADS_QUANTITY[] = "FREE_NMT_ADS_QUANTITY";
// The leading underscore belongs to the text, and the rest is in mixed case without separators.
inline constexpr char NUMBER_WIN_ADS[] = "_NumberWinAds";
inline constexpr char Num_IAPAds[] = "Num_IAPAds";
// The text is one word in lower case, with none of the name's underscores.
inline constexpr char SHOW_CUSTOMER_ADS[] = "showcustomerads";

// Offers
inline constexpr char BUY_MEGA_PACK[] = "BUY_MEGA_PACK";
// The text goes on with "_bank", which the name does not mention.
inline constexpr char BUY_PIGGY[] = "Buy_piggy_bank";
inline constexpr char BUY_SPECIAL_OFFER[] = "BUY_SPECIAL_OFFER";
inline constexpr char BUY_STARTER_PACK[] = "BUY_STARTER_PACK";
// The general timer has a key of its own. Its _1 ending also keeps it from being the beginning of
// the five timer texts below.
inline constexpr char COUNT_DOWN_TIMER[] = "COUNT_DOWN_TIMER_1";
// The text has LIMIDTED where the name has LIMITED. Matching the two by changing the text would
// leave a countdown saved under the old key unread.
inline constexpr char COUNT_DOWN_TIMER_LIMITED_OFFER[] = "COUNT_DOWN_TIMER_LIMIDTED_OFFER_1";
inline constexpr char COUNT_DOWN_TIMER_MEGA_PACK[] = "COUNT_DOWN_TIMER_MEGA_PACK_1";
// The one countdown here without _1 at the end of its text, so the ending cannot be added by rule.
inline constexpr char COUNT_DOWN_TIMER_PIGGYBANK[] = "COUNT_DOWN_TIMER_PIGGYBANK";
inline constexpr char COUNT_DOWN_TIMER_SPECIAL_OFFER[] = "COUNT_DOWN_TIMER_SPECIAL_OFFER_1";
inline constexpr char COUNT_DOWN_TIMER_STARTERPACK[] = "COUNT_DOWN_TIMER_STARTERPACK_1";
inline constexpr char FIRST_SHOW_WELCOME_PACK[] = "FIRST_SHOW_WELCOME_PACK";
inline constexpr char FPE_CLAIM[] = "FPE_CLAIM";
inline constexpr char FPE_CODE[] = "FPE_CODE";
inline constexpr char FPE_CONFIRM[] = "FPE_CONFIRM";
inline constexpr char OPEN_OFFER[] = "OpenOffer";
// FISRT stands in the name as well as the text, so a search for either spelling of the key has to
// use it.
inline constexpr char OPEN_PIGGY_FISRT[] = "Open_Piggy_fisrt";
inline constexpr char OPEN_PIGGY_MAX[] = "Open_Piggy_max";
inline constexpr char OPEN_PIGGY_MIN[] = "Open_Piggy_min";
// Distinct from the three OPEN_PIGGY_ keys above, whose texts put an underscore after "Open".
inline constexpr char OpenPiggy[] = "OpenPiggy";
inline constexpr char UNLOCK_PIGGY[] = "unlock_piggy";

// Upgrades and bonuses
inline constexpr char BOOST_GAMEPLAY_1[] = "BoostGameplay1";
// Names that end in _Up equal their texts letter for letter, case included.
inline constexpr char Bap_Up[] = "Bap_Up";
inline constexpr char Bittet_Up[] = "Bittet_Up";
inline constexpr char DELTA_CUSTOMER_PATIENCE_BURGER[] = "DELTA_CUSTOMER_PATIENCE_BURGER";
inline constexpr char DELTA_SPEED_CHARACTER_BURGER[] = "DELTA_SPEED_CHARACTER_BURGER";
inline constexpr char DELTA_TIPS_BURGER[] = "DELTA_TIPS_BURGER";
inline constexpr char Duiga_Up[] = "Duiga_Up";
inline constexpr char Khoaitay_Up[] = "Khoaitay_Up";
inline constexpr char Machine_Votka_Up[] = "Machine_Votka_Up";
inline constexpr char Mangtay_Up[] = "Mangtay_Up";
inline constexpr char Pan_Chicken_Up[] = "Pan_Chicken_Up";
inline constexpr char Pan_Meat_Up[] = "Pan_Meat_Up";
inline constexpr char Pot_Soup_Up[] = "Pot_Soup_Up";
inline constexpr char Rauga_Up[] = "Rauga_Up";
inline constexpr char SotBittet_Up[] = "SotBittet_Up";
inline constexpr char TYPE_USE_BURGER[] = "TYPE_USE_BURGER";
inline constexpr char Tuongot_Up[] = "Tuongot_Up";
inline constexpr char UNLOCK_CUPCAKE_GAMEPLAY[] = "UNLOCK_CUPCAKE_GAMEPLAY";
inline constexpr char UNLOCK_CUPCAKE_MAP[] = "UNLOCK_CUPCAKE_MAP";
// Seven keys that differ only in the last digit. There is no constant for their common stem, so
// each number has its own line.
inline constexpr char UPGRADE_PROGRESS_RES1[] = "UPGRADE_PROGRESS_RES1";
inline constexpr char UPGRADE_PROGRESS_RES2[] = "UPGRADE_PROGRESS_RES2";
inline constexpr char UPGRADE_PROGRESS_RES3[] = "UPGRADE_PROGRESS_RES3";
inline constexpr char UPGRADE_PROGRESS_RES4[] = "UPGRADE_PROGRESS_RES4";
inline constexpr char UPGRADE_PROGRESS_RES5[] = "UPGRADE_PROGRESS_RES5";
inline constexpr char UPGRADE_PROGRESS_RES6[] = "UPGRADE_PROGRESS_RES6";
inline constexpr char UPGRADE_PROGRESS_RES7[] = "UPGRADE_PROGRESS_RES7";
inline constexpr char USE_CHARACTER_BURGER[] = "USE_CHARACTER_BURGER";
inline constexpr char Votka_Up[] = "Votka_Up";

// Times and the rest
inline constexpr char LAST_TIME_LOGIN[] = "LAST_TIME_LOGIN_1";
inline constexpr char SCROLL_MAP[] = "SCROLL_MAP";
inline constexpr char TIMEWELCOMEBACK[] = "TIMEWELCOMEBACK_1";
inline constexpr char TIME_INFINITY_HEART[] = "TIME_INFINITY_HEART";
// The text is "TimeLogin_1", in mixed case, and shares nothing with the key of LAST_TIME_LOGIN.
inline constexpr char TIME_LOGIN[] = "TimeLogin_1";
inline constexpr char TIME_PLAY[] = "TIME_PLAY_1";
inline constexpr char USER_FACEBOOK_EMAIL[] = "USER_FACEBOOK_EMAIL";

}  // namespace game::PlayerPrefKey
