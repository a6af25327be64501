/*
 * Turns two parallel comma lists into one list of rewards, in the order in which the kinds first
 * appear.
 */
#include "game/data/RewardType.h"

#include <algorithm>

#include "engine/base/Parse.h"

namespace game {

RewardList ParseRewards(std::string_view kinds, std::string_view amounts) {
  std::vector<int> kindList, amountList;
  engine::Parse(kinds, kindList);
  engine::Parse(amounts, amountList);
  // Checked before the loop indexes `amountList`; spare amounts are ignored.
  if (amountList.size() < kindList.size()) throw engine::BadValue{amounts, "an amount per reward"};

  RewardList rewards;
  for (size_t i = 0; i < kindList.size(); ++i) {
    const auto type = static_cast<REWARD_TYPE>(kindList[i]);
    // "14,15,14" with "500,20,100" gives 600 coins, then 20 gems.
    if (auto same = std::ranges::find(rewards, type, &Reward::type); same != rewards.end()) {
      same->amount += amountList[i];
    } else {
      rewards.push_back({type, amountList[i]});
    }
  }
  return rewards;
}

}  // namespace game
