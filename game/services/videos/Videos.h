#pragma once

#include <string_view>

#include "engine/time/DateTime.h"
#include "game/core/Engine.h"
#include "game/core/PrefValue.h"

/// What the places that offer a rewarded video have in common.
namespace game::Videos {

/// When the day's last map video was watched (local time).
inline constexpr PrefValue<std::string> kLimitReachedAt{"WatchAds1"};
/// The amount that was on offer when the player chose to double it.
inline constexpr PrefValue<int> kOfferBeforeDoubling{"RewardVideoRandom"};

/// Plays a video, and runs `onEarned` once it has been watched to its end, if `owner` is still
/// there. Offline it says so instead.
void Watch(Component& owner, std::string_view placement, Action onEarned);

/// Whether the wait that began at the time stored under `key` is over, after `minutes` or with the
/// day. If so the key is deleted. An unreadable time counts as an earlier day.
bool EndWaitIfOver(std::string_view key, DateTime now, int minutes);

int MapVideosLeft();
/// Starts the wait for more map videos if none is left.
void StartWaitIfSpent();
/// Gives the map's videos back if their wait is over.
void RenewMapVideos();
void ResetMapVideos();

}  // namespace game::Videos
