#pragma once

#include <map>

#include "game/core/Singletons.h"

namespace game {

class AdmobController;
class IronSourceController;

using VideoHandler = std::function<void(bool earned)>;

/// Where every screen asks for an ad, whichever network then serves it.
class AllAdsController final : public SingletonPersistent<AllAdsController> {
 public:
  static constexpr int kFirstNetwork = 0, kSecondNetwork = 1;

  /// Takes new ad settings from the version file, which is empty when offline, and starts the
  /// chosen network.
  static void CheckIDAdmob(const std::map<std::string, std::string>& versionFile = {});

  /// `onFinish` runs once, after a video that was shown has closed, and not at all if there was
  /// none: wrap it in `Weak`. False if it is known at once that none is ready.
  static bool ShowRewardedVideo(VideoHandler onFinish, std::string_view AdPlace);
  static void ShowInterstitial(std::string_view AdPlace);

  /// Any value but the two above turns ads off.
  int MediationType = kSecondNetwork;

 private:
  void OnCreated() override;
  void DoStart();

  Bound<AdmobController> first{this, "first"};
  Bound<IronSourceController> second{this, "second"};
};

}  // namespace game
