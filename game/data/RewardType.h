#pragma once

#include <string_view>
#include <vector>

namespace game {

/// Tables and the server write these as numbers, so the order is fixed.
enum class REWARD_TYPE {
  HeartIntiny,  ///< Minutes of infinite hearts.
  SupperCook,   ///< Boost 1. The next eleven are boosts 2 to 12.
  CookDouble,
  DoubleCoins,
  FastServe,
  Patiance,
  FastCooking,
  NMC,       ///< More customers.
  NMT,       ///< More time.
  ndChance,  ///< A second chance.
  Cupcake,
  EasyCombo,
  MusicPlayer,
  Heart,
  Coins,
  Gems,
  keys,
  Card,
  Medal,
  Frame_puppy,
  Avar_puppy_1,
  Avar_puppy_2,
  Avar_puppy_3,
  Emoji_puppy_1,
  Emoji_puppy_2,
  Emoji_puppy_3,
};

enum class BOOST_TYPE;

constexpr bool IsBoost(REWARD_TYPE type) {
  return type >= REWARD_TYPE::SupperCook && type <= REWARD_TYPE::MusicPlayer;
}
constexpr bool IsCosmetic(REWARD_TYPE type) {
  return type >= REWARD_TYPE::Frame_puppy && type <= REWARD_TYPE::Emoji_puppy_3;
}
constexpr BOOST_TYPE BoostOf(REWARD_TYPE type) {
  return static_cast<BOOST_TYPE>(static_cast<int>(type) - 1);
}
constexpr REWARD_TYPE RewardOf(BOOST_TYPE boost) {
  return static_cast<REWARD_TYPE>(static_cast<int>(boost) + 1);
}

struct Reward {
  REWARD_TYPE type{};
  int amount = 0;

  bool operator==(const Reward&) const = default;
};

using RewardList = std::vector<Reward>;

/// Pairs two comma lists by position: "14,15" and "500,20". A kind named twice gets the sum.
/// Throws `BadValue` if a piece is no integer or a kind has no amount.
RewardList ParseRewards(std::string_view kinds, std::string_view amounts);

}  // namespace game
