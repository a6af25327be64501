#pragma once

#include <deque>
#include <map>
#include <vector>

#include "game/core/Engine.h"

namespace game {
class ItemClickBase;
class StorageBase;
}  // namespace game

namespace tools {

/// The counter and the kitchen, as far as the player has taken them in. It lasts for one frame.
struct View {
  struct Station {
    game::ItemClickBase* station;
    int ready;  ///< Cooked food, full cups or portions.
    bool burnt;
    float scorched;  ///< How much of its burn window has gone, from 0 to 1.
  };

  const Station& Of(const game::ItemClickBase& station) const;

  /// The dishes in the bubbles, those of the least patient customer first.
  std::vector<int> orders;
  std::vector<Station> stations;
  /// In the order in which stations fill them.
  std::vector<game::StorageBase*> plates;
  bool mayTrash = true;
};

/// Reads what is on the screen, and nothing that is not: no order before its bubble shows, and no
/// table. Whatever happens by itself is noticed only after the reaction time.
class Eyes {
 public:
  explicit Eyes(float reactionSeconds) : reactionSeconds{reactionSeconds} {}

  View Look();

 private:
  enum class Sight { Order, Ready, Burnt, Plated };

  /// Of the `count` such things that the object shows now, how many have been there long enough.
  int Noticed(const engine::Object& object, Sight sight, int count);
  std::vector<int> ReadBubbles();

  float reactionSeconds;
  std::map<std::pair<engine::Life, Sight>, std::deque<engine::Time::Deadline>> sightings;
};

}  // namespace tools
