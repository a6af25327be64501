#pragma once

namespace game {

/// Which ads go with the win and the lose screen.
namespace ResultAds {

/// Counts a level's end towards the next interstitial.
void CaculaterAdsInter();
/// Whether this win offers the video that pays its dishes a second time.
bool IsDoubleCoinOffered();
void StartDoubleCoinCoolDown();
/// A win that could offer that video may be spared the interstitial.
bool MayInterruptWin();
bool MayInterruptLoss();

}  // namespace ResultAds

}  // namespace game
