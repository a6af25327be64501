#pragma once

#include <string>

/// How boosts are named and explained wherever they are offered. Boosts count from 1.
namespace game::BoostTexts {

std::string NameTerm(int boost);
std::string InfoTerm(int boost);
/// Which level of which world unlocks it.
std::string UnlocksAt(int boost);
std::string YouHave(int count);

}  // namespace game::BoostTexts
