#pragma once

#include "game/core/PrefValue.h"

/// Values that live in plain preferences, and so outlast the run.
namespace game::GameSetting {

/// The map videos watched today.
inline constexpr PrefValue<int> WatchAds{"CountWatchAdsMap"};
inline constexpr PrefValue<int> Count_Ads{"Count_ads"};
/// Whether the content version file asks for the privacy consent.
inline constexpr PrefValue<int> Polycy_remote{"Polycy_remote"};
/// Level ends since the last interstitial after a level.
inline constexpr PrefValue<int> MaxAdsEndgameTemp{"MaxAdsEndgameTemp"};

// Boost counts that older saves hold.
inline constexpr PrefValue<int> BossterNofire{"BossterNofire"};
inline constexpr PrefValue<int> BossterPrice{"BossterPrice"};
inline constexpr PrefValue<int> BossterTimer{"BossterTimer"};

}  // namespace game::GameSetting
