#pragma once

#include <string>

#include "engine/storage/JsonFields.h"

namespace game {

/// "Mission" and "Mission2": what it costs to build one decoration object, by its id.
struct MisionData {
  int ID = 0;  ///< Also the object's id: the n-th object of the area.
  int Phase = 0;
  std::string Content;  ///< Only carried along; the list shows a term chosen by the id.
  int Card = 0;         ///< Cards that build it.
  int Gem = 0;          ///< Builds it without the cards, and buys each look; below 1, no gem offer.
  int Bundle = 0;
  JSON_FIELDS(ID, Phase, Content, Card, Gem, Bundle)
};

/// "MissionBig" and "MissionBig2", keyed from 0: a count of builds and what reaching it pays.
struct MissionBigData {
  int Level = 0;
  int CountNeed = 0;
  int TypeReward1 = 0, NumberReward1 = 0;  ///< A `REWARD_TYPE` and its amount.
  int TypeReward2 = 0, NumberReward2 = 0;
  int TypeReward3 = 0, NumberReward3 = 0;
  JSON_FIELDS(Level, CountNeed, TypeReward1, NumberReward1, TypeReward2, NumberReward2, TypeReward3,
              NumberReward3)
};

}  // namespace game
