/*
 * Plays the map's shows as routines that wait for tweens and popups, one after the other.
 * ShowWinnings follows the flags left by the last win: stars, then key, then card, then the
 * lessons about them. OpenSite unveils a building, leads through its popups and finally signals
 * that the reward has been paid.
 */
#include "game/map/Ceremonies.h"

#include "engine/ui/Image.h"
#include "game/core/CoreSignals.h"
#include "game/core/setting/Navigation.h"
#include "game/core/setting/Tutorials.h"
#include "game/map/DragSelectLevel.h"
#include "game/map/MapSite.h"
#include "game/map/popups/SitePopups.h"
#include "game/maphub/TopBarMap.h"
#include "game/ui/audio/AudioManage.h"
#include "game/ui/popup/UIController.h"

namespace game::Ceremonies {
namespace {

using namespace GameSetting;

constexpr char kCardLesson[] = "TUTORIAL_FIRST_CARD";

// A null popup counts as closed, so one that did not open cannot hold up the show.
Routine UntilClosed(Ref<Node> popup) {
  co_await Until([&] { return !popup || !popup->IsActive(); });
}

/// A copy of the mark rises from its level and flies to an icon of the top bar.
Routine FlyToCounter(Ref<Node> mark, Ref<Node> counter) {
  // The mark stays with its level and is only hidden. A copy under the same parent starts from the
  // same place and can be destroyed on arrival.
  const Ref<Node> flier = &Instantiate(*mark, mark->Parent());
  mark->SetActive(false);
  flier->layer = Layer::Effects;
  flier->SetActive(true);
  AudioManage::PlayCollectKey();
  // Not awaited, so the rise runs along with the growth, which takes the same 0.35 seconds.
  Tween(flier).MoveY(flier->position.y + 50, 0.35f);
  co_await Tween(flier).Scale(2.2f, 0.35f).Ease(Ease::OutBack);

  Tween(flier).Scale(1.2f, 0.5f);
  co_await Tween(flier).MoveWorld(counter->WorldPosition(), 0.5f).Ease(Ease::InBack);
  flier->Destroy();
  Instantiate("Map/Burst", counter.Get());
  Tween(counter).PunchScale(Vec2{0.35f}, 0.3f);
}

}  // namespace

Routine ShowWinnings(Ref<DragSelectLevel> level) {
  const Ref<TopBarMap> bar = TopBarMap::Instance;
  // Copied because the flags are cleared along the way, while the lessons at the end still need to
  // know.
  const bool hasKey = isShowKey;
  const bool hasCard = isShowCard;
  isEffectKeyCard = hasKey || hasCard;
  co_await level->ShowNewStars(isEffect3star);
  if (hasKey) co_await FlyToCounter(&level->KeyMark(), &bar->imgKey->GetNode());
  // Cleared only after the flight: until then DragSelectLevel::Refresh uses the flag to keep the
  // mark on the level just played.
  isShowKey = false;
  bar->UpdateKey();
  if (hasCard) co_await FlyToCounter(&level->CardMark(), &bar->imgCard->GetNode());
  isShowCard = false;
  bar->UpdateCard();

  if (hasKey && IDWorldMap == 1 && Gates::Keys() == 1) {
    co_await UntilClosed(UIController::InitPopupTutKey());
  }
  if (hasCard && !HasTutorial(kCardLesson)) {
    // Stored before the popup opens, so leaving the game while it is up does not bring the lesson
    // back.
    SetTutorial(kCardLesson);
    co_await UntilClosed(UIController::InitPopupTutCard());
  }
}

Routine OpenSite(Ref<MapSite> site, Gates::Opened opened) {
  co_await site->Unveil();
  const Opening& opening =
      opened.restaurant ? UIController::InitNewRestaurant : UIController::InitNewLandMark;
  if (const auto popup = opening.Open<SitePopup>()) {
    popup->ShowSite(site->Plan());
    // The contents of a mystery gift are kept back here, and the box below reveals them.
    popup->ShowGift(opened.isMystery ? RewardList{} : opened.rewards, opened.isMystery);
    co_await UntilClosed(&popup->GetNode());
  }
  // The draw can come back empty when its table cannot be read; then there is no box to show.
  if (opened.isMystery && !opened.rewards.empty()) {
    const auto box = UIController::InitMysteryGift.Open<MysteryGift>();
    box->Hold(opened.rewards.front());
    co_await UntilClosed(&box->GetNode());
  }
  Signals().rewardPaid();
}

}  // namespace game::Ceremonies
