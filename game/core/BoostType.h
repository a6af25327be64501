#pragma once

namespace game {

enum class BOOST_TYPE {
  BOOST1,   ///< Before a level: nothing burns.
  BOOST2,   ///< Can be owned, but no level applies it.
  BOOST3,   ///< Before a level: double coins.
  BOOST4,   ///< In a level: serves everyone at once.
  BOOST5,   ///< In a level: refills patience.
  BOOST6,   ///< Before a level: fast cooking.
  BOOST7,   ///< More customers.
  BOOST8,   ///< More time.
  BOOST9,   ///< A second chance.
  BOOST10,  ///< In a level: the cupcake.
  BOOST11,  ///< Before a level: easy combos.
  BOOST12,  ///< Can be owned, but no level applies it.
};

inline constexpr int kBoostCount = 12;

/// Tables, tutorials and analytics count boosts from 1.
constexpr int BoostNumber(BOOST_TYPE boost) { return static_cast<int>(boost) + 1; }
constexpr BOOST_TYPE BoostOfNumber(int number) { return static_cast<BOOST_TYPE>(number - 1); }

}  // namespace game
