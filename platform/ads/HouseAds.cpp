/*
 * Acts as an ad network with a clip of its own: `Load` marks a kind as loaded, `Show` uses it up
 * and plays the clip, and `Finish` reports how it ended. From `Show` until then `showing` is set,
 * and nothing counts as loaded.
 */
#include "platform/ads/HouseAds.h"

#include "engine/base/PerRun.h"
#include "engine/scene/Template.h"
#include "engine/storage/Settings.h"
#include "platform/ads/AdClip.h"

namespace platform {

using namespace engine;

REGISTER_COMPONENT(AdNetwork);
REGISTER_COMPONENT(HouseAds);

HouseAds::Script& HouseAds::TheScript() { return PerRun<Script>(); }

void HouseAds::Initialise(std::string_view) { keepsVideoLoaded = true; }

void HouseAds::Load(AdKind kind, std::string_view) {
  After(0, [this, kind] {
    const bool filled =
        !TheScript().failToLoad && (kind == AdKind::Rewarded || Settings::GetBool("Interstitials"));
    if (filled) loaded.insert(kind);
    notices(kind, filled ? AdNotice::Loaded : AdNotice::FailedToLoad);
  });
}

bool HouseAds::IsLoaded(AdKind kind) const {
  if (showing) return false;
  // Such a video needs no `Load`: it is ready again as soon as the last ad has ended.
  if (kind == AdKind::Rewarded && keepsVideoLoaded) return !TheScript().failToLoad;
  return loaded.contains(kind);
}

void HouseAds::Show(AdKind kind) {
  showing = true;
  loaded.erase(kind);
  After(0, [this, kind] { Play(kind); });
}

void HouseAds::Play(AdKind kind) {
  notices(kind, AdNotice::Opened);
  const auto open = [&] {
    AdClip& clip = Instantiate<AdClip>("Prefab/AdClip");
    clip.GetNode().KeepAcrossScenes();
    clip.ended.Add(this, [this, kind](bool watched) { Finish(kind, watched); });
  };
  if (!TheScript().failToShow && Guard("Showing an ad", open)) return;
  // No clip is up, so `Finish` will not run; left set, this would keep `IsLoaded` false for good.
  showing = false;
  notices(kind, AdNotice::FailedToShow);
}

void HouseAds::Finish(AdKind kind, bool watched) {
  // Cleared before the notices, so that a listener that asks `IsLoaded` at once is not told that
  // an ad is still showing.
  showing = false;
  const bool earned = watched && kind == AdKind::Rewarded;
  if (earned && !TheScript().rewardAfterClose) notices(kind, AdNotice::Rewarded);
  notices(kind, AdNotice::Closed);
  if (earned && TheScript().rewardAfterClose) notices(kind, AdNotice::Rewarded);
}

}  // namespace platform
