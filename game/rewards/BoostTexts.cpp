/*
 * Builds the translation terms and finished sentences for a boost from its number.
 */
#include "game/rewards/BoostTexts.h"

#include <fmt/core.h>

#include "engine/text/Localisation.h"
#include "game/core/GameData.h"
#include "game/core/setting/Boosts.h"

namespace game::BoostTexts {

using engine::Localisation::Translate;

std::string NameTerm(int boost) { return fmt::format("Boost_{}", boost); }

std::string InfoTerm(int boost) {
  constexpr std::array kEarlyTerms{"Shop6", "Shop7", "Shop8", "Tus26", "Tus27", "Tus28"};
  // Boosts 1 to 6 use the listed terms, so 1 gives "Shop6"; boost 7 gives "BoostInfo_7".
  return boost <= std::ssize(kEarlyTerms) ? kEarlyTerms.at(boost - 1)
                                          : fmt::format("BoostInfo_{}", boost);
}

std::string UnlocksAt(int boost) {
  const int level = GameSetting::lvUnlockBoost[boost];
  const bool firstWorld = level <= GameData::TOTAL_LEVEL_WORLD1;
  // World 2 shows its own numbering: if the first world had 90 levels, level 95 would read "5-1".
  const std::string stage =
      fmt::format("{}-1", firstWorld ? level : level - GameData::TOTAL_LEVEL_WORLD1);
  return Translate("New_Text_UnlockAt_Boost",
                   {{"LEVEL", stage}, {"WORLD", Translate(firstWorld ? "Map5" : "Map6")}});
}

std::string YouHave(int count) {
  // A negative count is shown as 0.
  return Translate("YouhaveBoost", {{"COUNT", std::to_string(std::max(count, 0))}});
}

}  // namespace game::BoostTexts
