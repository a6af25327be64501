/*
 * Holds the rules that the team forms share; the stepper works directly on the caller's number,
 * label and arrows.
 */
#include "game/social/TeamRules.h"

#include <string>

#include "engine/base/Unicode.h"
#include "engine/text/Label.h"
#include "engine/ui/Button.h"
#include "game/data/save/DataManager.h"

namespace game::TeamRules {

// Counts decoded code points, so a two-byte "é" is one letter.
int Letters(std::string_view name) {
  return static_cast<int>(engine::Unicode::Decode(name).size());
}

int OwnStars() { return DataManager::GetInstance().GetDataCurrency().TotalStars.Get(); }

std::string_view TypeTerm(int type) { return type != 0 ? "TEAM_TYPE_PRIVATE" : "TEAM_TYPE_PUBLIC"; }

// With 5 own stars, 4 becomes 5 and the arrow dulls at once.
void StarsStepper::Next() const {
  prev.interactable = true;
  const int own = OwnStars();
  if (stars < own) ++stars;
  if (stars >= own) next.interactable = false;
  label.SetText(std::to_string(stars));
}

// From 2 it goes to 1 and dulls; 1 stays 1.
void StarsStepper::Prev() const {
  next.interactable = true;
  if (stars >= 2) --stars;
  if (stars < 2) prev.interactable = false;
  label.SetText(std::to_string(stars));
}

}  // namespace game::TeamRules
