#pragma once

#include <string_view>

namespace engine {
class Button;
class Label;
}  // namespace engine

namespace game {

/// What the founder's form and the owner's editor share: the length of a team's name, who may
/// join, and the stars a joining player needs.
namespace TeamRules {

/// The fewest letters of a team's name, and the most.
inline constexpr int kShortestName = 3, kLongestName = 12;

/// Letters as the player sees them, whatever their bytes.
int Letters(std::string_view name);
/// The stars of the player on this device, which bound what they may ask of others.
int OwnStars();
/// "Anyone can join" for 0, "by request only" for anything else.
std::string_view TypeTerm(int type);
/// Public becomes private and back, whichever arrow was tapped.
inline int OtherType(int type) { return type == 0 ? 1 : 0; }

/// The two arrows and the number of the stars a team asks: from 1 up to the player's own stars
/// (1 for a player with fewer than 2). An arrow goes dull at its end of the range.
struct StarsStepper {
  engine::Button& prev;
  engine::Button& next;
  engine::Label& label;
  int& stars;

  void Next() const;
  void Prev() const;
};

}  // namespace TeamRules
}  // namespace game
