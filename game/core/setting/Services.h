#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/Ref.h"
#include "game/core/RunValue.h"

namespace engine {
class Label;
class Node;
}  // namespace engine

/// What stands between the screens and the ads, the store and the other services.
namespace game::GameSetting {

/// Shows an interstitial after a level, if one is allowed and due.
void showAdsGameWin(std::string_view adplace);
void showAdsMisionBigDecorate(std::string_view adplace);

/// The cover that blocks the screen while an ad or a reply is awaited.
inline auto& popupLoadAds = RunValue<engine::Ref<engine::Node>>();
/// Shows the cover for `time` real seconds, unless it is showing already.
void InitLoadAds(float time);
void RemoveLoadAds();

// The store's prices by product id, once it has delivered them.
inline bool& isLoadIAPDone = RunValue(false);
inline auto& _priceDictionary = RunValue<std::map<std::string, float>>();
inline auto& localPriceDictionary = RunValue<std::map<std::string, std::string>>();
inline auto& localPriceArray = RunValue<std::vector<std::string>>();  ///< In the store's order.
inline auto& IAP_Currency = RunValue<std::string>();

/// Empty for an unknown product.
std::string getIAPPriceText(const std::string& key);
/// 0 for an unknown product.
float getIAPPriceInt(const std::string& key);
void setIAPPriceText(engine::Label& text, const std::string& key, std::string_view default_value);

/// Pays both, and lets the map's top bar count up to them if `isAutoUpdateTopbar`.
void UpdateCoinGemEffect(std::string_view type, std::string_view desc, int coin, int gem,
                         bool isAutoUpdateTopbar);

/// Logs an app event of the social platform.
void OnLogEvent(std::string_view eventName, int data);
void SaveOneSignalUserID(std::string_view user_id);
void showNoInternetPopup();

/// For testers, while `isUnlockAll`: opens what a player at `level` would have.
void UsingTestButton(int level);

}  // namespace game::GameSetting
