/*
 * Turns a reward into its picture and its text. Coins and boosts take their sprites from
 * ResoureMapHandle, and the other kinds look up a path in a fixed table. The text depends on the
 * kind as well as the number.
 */
#include "game/ui/rewards/RewardIcons.h"

#include <fmt/core.h>
#include <map>
#include "engine/assets/Resources.h"
#include "engine/text/Localisation.h"
#include "game/core/BoostType.h"
#include "game/ui/hud/ResoureMapHandle.h"

namespace game {

engine::SpritePtr RewardIcon(REWARD_TYPE type) {
  using enum REWARD_TYPE;
  static const std::map<REWARD_TYPE, std::string_view> kSprites{
      {HeartIntiny, "ui/heart-infinite"},
      {Heart, "ui/heart"},
      {Gems, "ui/gem"},
      {keys, "ui/key"},
      {Card, "ui/reward-card"},
      {Medal, "ui/medal"},
      {Frame_puppy, "ui/puppy-frame"},
      {Avar_puppy_1, "ui/puppy-avatar1"},
      {Avar_puppy_2, "ui/puppy-avatar2"},
      {Avar_puppy_3, "ui/puppy-avatar3"},
      {Emoji_puppy_1, "ui/puppy-emoji1"},
      {Emoji_puppy_2, "ui/puppy-emoji2"},
      {Emoji_puppy_3, "ui/puppy-emoji3"},
  };
  // Coins have no row in the table, so they must return before at(), which throws
  // std::out_of_range for a missing key.
  if (type == Coins) return ResoureMapHandle::sprCoin();
  if (IsBoost(type)) return ResoureMapHandle::sprBoost(BoostNumber(BoostOf(type)));
  return engine::Resources::LoadSprite(kSprites.at(type));
}

std::string RewardAmountText(Reward reward) {
  using enum REWARD_TYPE;
  if (reward.type == HeartIntiny) {
    // No conversion happens here: the amount must already be in minutes.
    return engine::Localisation::Translate("Unit/minutes", {{"0", std::to_string(reward.amount)}});
  }
  if (reward.type == Coins || reward.type == Gems) return std::to_string(reward.amount);
  return fmt::format("x{}", reward.amount);
}

}  // namespace game
