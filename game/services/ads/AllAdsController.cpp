/*
 * Stores ad settings from the version file as preferences, applies them to both networks, then
 * starts the chosen one and routes ad requests to it. MediationType decides the route at each
 * call, so with a value that is neither 0 nor 1 a request ends here. CheckIDAdmob has to finish
 * its copying before DoStart, because the second network hands its key over once, on its first
 * start.
 */
#include "game/services/ads/AllAdsController.h"

#include "engine/storage/Prefs.h"
#include "game/core/CoreSignals.h"
#include "game/services/ads/AdmobController.h"
#include "game/services/ads/IronSourceController.h"

namespace game {

REGISTER_COMPONENT(AllAdsController);

namespace {

constexpr char kStamp[] = "idadmob";
constexpr char kMediation[] = "mediation_type";
constexpr char kInterstitialUnit[] = "id_interstitial";
constexpr char kRewardedUnit[] = "id_reward";
constexpr char kApplicationKey[] = "iron_source_key";

/// From the version file's name to the preference's.
constexpr std::pair<const char*, const char*> kCopied[] = {
    {"android_interstitial", kInterstitialUnit},
    {"android_reward", kRewardedUnit},
    {"android_iron_source_key", kApplicationKey},
    {kStamp, kStamp},
};

void StoreNewSettings(const std::map<std::string, std::string>& file) {
  if (!file.contains(kStamp)) return;
  // The stamp decides whether a file is new: with a stored stamp of 5 and a file that also says 5,
  // none of its other values are read.
  if (Prefs::HasKey(kStamp) && Prefs::GetString(kStamp) == file.at(kStamp)) return;
  for (const auto& [name, preference] : kCopied) {
    if (file.contains(name)) Prefs::SetString(preference, file.at(name));
  }
  const auto type = file.contains(kMediation) ? ToInt(file.at(kMediation)) : std::nullopt;
  if (type) Prefs::SetInt(kMediation, *type);
}

}  // namespace

void AllAdsController::OnCreated() {
  SingletonPersistent::OnCreated();
  if (IsTheInstance()) Signals().interstitialDue.Add(this, ShowInterstitial);
}

void AllAdsController::CheckIDAdmob(const std::map<std::string, std::string>& versionFile) {
  StoreNewSettings(versionFile);
  AllAdsController& ads = *Instance();
  // Each preference falls back on the value already held, so with an empty file the settings
  // stored by an earlier one still apply.
  ads.first->ID_InterstitialAds =
      Prefs::GetString(kInterstitialUnit, ads.first->ID_InterstitialAds);
  ads.first->ID_RewardAds = Prefs::GetString(kRewardedUnit, ads.first->ID_RewardAds);
  ads.second->IRONSOURCE_APP_KEY =
      Prefs::GetString(kApplicationKey, ads.second->IRONSOURCE_APP_KEY);
  ads.MediationType = Prefs::GetInt(kMediation, ads.MediationType);
  ads.DoStart();
}

void AllAdsController::DoStart() {
  if (MediationType == kFirstNetwork) first->DoInit();
  if (MediationType == kSecondNetwork) second->initSDK();
}

bool AllAdsController::ShowRewardedVideo(VideoHandler onFinish, std::string_view AdPlace) {
  AllAdsController& ads = *Instance();
  if (ads.MediationType == kFirstNetwork)
    return ads.first->ShowRewardedVideo(std::move(onFinish), AdPlace);
  if (ads.MediationType != kSecondNetwork) return false;
  ads.second->showRewardVideo(std::move(onFinish), AdPlace);
  // True says just that the request was passed on; the second network may still find no video
  // loaded.
  return true;
}

void AllAdsController::ShowInterstitial(std::string_view AdPlace) {
  AllAdsController& ads = *Instance();
  if (ads.MediationType == kFirstNetwork) ads.first->ShowInterstitial(AdPlace);
  if (ads.MediationType == kSecondNetwork) ads.second->ShowInterstitial();
}

}  // namespace game
