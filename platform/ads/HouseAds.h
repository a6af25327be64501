#pragma once

#include <set>

#include "platform/ads/AdNetwork.h"

namespace platform {

/// The desktop's network, whose only ad is a clip of our own. It has no interstitials unless the
/// setting "Interstitials" is on.
class HouseAds final : public AdNetwork {
 public:
  /// For tests: how every such network misbehaves in this run.
  struct Script {
    bool failToLoad = false;
    bool failToShow = false;  ///< After it has opened.
    bool rewardAfterClose = false;
  };
  static Script& TheScript();

  void Initialise(std::string_view applicationKey) override;
  void Load(AdKind kind, std::string_view unitId = {}) override;
  bool IsLoaded(AdKind kind) const override;
  void Show(AdKind kind) override;

 private:
  void Play(AdKind kind);
  void Finish(AdKind kind, bool watched);

  std::set<AdKind> loaded;
  bool keepsVideoLoaded = false;
  bool showing = false;
};

}  // namespace platform
