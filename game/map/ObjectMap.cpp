/*
 * Puts up what stands beside the map's road and answers taps on it. Sites are added one by one,
 * then Furnish hangs the gift markers on the levels, so the levels must stand by then. Refresh
 * comes after both: it pairs markers with gifts by their place in the list, and sets the hand at
 * the road's end. A tap on a restaurant passes through the locked and download checks before its
 * upgrades open.
 */
#include "game/map/ObjectMap.h"

#include "engine/audio/AudioSource.h"
#include "game/core/CoreSignals.h"
#include "game/core/GameConstan.h"
#include "game/core/GameData.h"
#include "game/core/PlayerPrefKey.h"
#include "game/core/setting/Boosts.h"
#include "game/core/setting/Bundles.h"
#include "game/core/setting/Navigation.h"
#include "game/core/setting/Tutorials.h"
#include "game/map/DragSelectLevel.h"
#include "game/map/Gates.h"
#include "game/map/LevelEntry.h"
#include "game/map/ManageLevel.h"
#include "game/map/MapSite.h"
#include "game/startup/download/DownloadBundleRestaurant.h"
#include "game/startup/download/Installation.h"
#include "game/ui/audio/AudioManage.h"
#include "game/ui/popup/UIController.h"
#include "game/upgrades/PopupUpgrade.h"

namespace game {

REGISTER_COMPONENT(ObjectMap);

namespace {

using GameSetting::IDWorldMap;

/// A gift that a tutorial hands over at the level where it is first of use.
struct TutorialGift {
  // Counted from 1 within the current world, as GetLevelOnMap takes it.
  int level;
  std::string lesson;
};

/// In the order of `ClonesTut`.
std::vector<TutorialGift> TutorialGifts() {
  constexpr int kInfiniteHeartsLevel = 4;
  const auto boost = [](int number) {
    // Unlock levels count on from world 1 into world 2, while a map counts its own from 1. If
    // world 1 had 100 levels, a boost unlocked at 105 would have its gift on level 5 of world 2.
    const int levelsBefore = IDWorldMap == 2 ? GameData::TOTAL_LEVEL_WORLD1 : 0;
    return TutorialGift{GameSetting::lvUnlockBoost[number] - levelsBefore,
                        PlayerPrefKey::TUTORIAL_BOOST + std::to_string(number)};
  };
  if (IDWorldMap == 2) return {boost(4), boost(11)};
  return {boost(1), boost(5),  boost(6),
          boost(3), boost(10), {kInfiniteHeartsLevel, PlayerPrefKey::TUTORIAL_HEART}};
}

/// Or one in place serves while its update cannot be had.
bool IsDownloaded(int idRes) {
  // Restaurants before IDRes5 need no download, so for them the installation is never asked.
  return idRes < GameConstan::IDRes5 || Installation::CanOpen(Archive::Restaurant(idRes));
}

}  // namespace

void ObjectMap::OnCreated() {
  Instance = this;
  MapDownloadSites::Current() = {this, Lifetime()};
  Signals().mapAmbienceHeld.Add(this, [this](bool held) {
    if (!audioSource) return;
    held ? audioSource->Pause() : audioSource->UnPause();
  });
}

void ObjectMap::AddSite(const SitePlan& plan, int level, Node& district) {
  MapSite& site = Instantiate<MapSite>("Map/Site", &district);
  site.Build(plan, level);
  sites.emplace_back(&site);
  // ShowDownloadButton finds a button by its restaurant's distance from IDRes5, so these sites
  // must be added in the order of their ids, with no gap.
  if (plan.restaurant >= GameConstan::IDRes5) lstDownloadBtn.emplace_back(&site.DownloadButton());
}

void ObjectMap::Furnish(Node& district, Vec2 roadEnd) {
  for (const TutorialGift& gift : TutorialGifts()) {
    // A gift whose level this world lacks still gets a marker, on the district, so that the list
    // keeps one entry for each gift. Refresh keeps that marker hidden.
    Node* level = GetLevelOnMap(gift.level);
    ClonesTut.emplace_back(&Instantiate("Map/GiftMarker", level ? level : &district));
  }
  endOfRoad = Instantiate(IDWorldMap == 1 ? "Map/NextWorld" : "Map/RoadEnd", &district);
  endOfRoad->position = roadEnd;
  animHandNewWord = endOfRoad->Find("animHandNewWord");
}

void ObjectMap::Refresh() {
  for (const Ref<MapSite>& site : sites) site->Refresh();
  // The list is built anew in the same order as in Furnish, which is what makes the index fit.
  // Before Furnish has run, at() throws.
  for (size_t index = 0; const TutorialGift& gift : TutorialGifts()) {
    // With the player at level 5, a gift at level 4 is hidden, while one at 5 or 7 shows until its
    // lesson is done.
    const bool isAhead = gift.level >= GameData::OnGetLevel() && GetLevelOnMap(gift.level);
    ClonesTut.at(index++)->SetActive(isAhead && !GameSetting::HasTutorial(gift.lesson));
  }
  SetActiveAnimhandNewWord();
}

Node* ObjectMap::GetLevelOnMap(int indexLevel) const {
  const auto& levels = GetNode().GetInParents<ManageLevel>()->Drag_Level;
  // With 40 levels, 1 to 40 are found, and 0 or 41 gives null.
  if (indexLevel < 1 || indexLevel > std::ssize(levels)) return nullptr;
  return &levels[indexLevel - 1]->GetNode();
}

// A site knows only the first level of its district, so a level further into the district gives an
// empty Ref.
Ref<MapSite> ObjectMap::SiteAt(int level) const {
  const auto found = std::ranges::find(sites, level, [](const auto& s) { return s->Level(); });
  return found == sites.end() ? Ref<MapSite>{} : *found;
}

Ref<MapSite> ObjectMap::SiteOf(int idRes) const {
  return Gates::WorldOf(idRes) == IDWorldMap ? SiteAt(Gates::FirstLevelOf(idRes)) : Ref<MapSite>{};
}

void ObjectMap::OnClickUpgradeRes(int idRes, bool initFromIconMap) {
  AudioManage::PlayButtonClick();
  // Asked before the download, so that a locked restaurant tells of itself even when it is not
  // downloaded either.
  if (!Gates::IsRestaurantOpen(idRes)) return UIController::InitPopupInfoRes(idRes);
  if (!IsDownloaded(idRes)) {
    if (const Ref<MapSite> site = SiteOf(idRes)) {
      ManageLevel::Instance->ScrollTo(site->GetNode(), 0.5f);
      // Ends a punch still running from an earlier tap, so that the new one starts from the
      // button's full size rather than a scale in between.
      Tween(site->DownloadButton()).CompleteAll();
      Tween(site->DownloadButton()).PunchScale(Vec2{0.3f}, 0.6f);
    }
    return;
  }
  if (!UIController::InitPopupUpgrade.Exists()) return;
  if (idRes != GameConstan::IDRes1) GameSetting::CheckLoadBundleRes(idRes);
  UIController::OnShowUpgradeRes(idRes);
  PopupUpgrade::InitFromIconMap = initFromIconMap;
}

// `then` is dropped, not called, when the restaurant is already downloaded, when a download popup
// is already up or when there is no internet.
void ObjectMap::DownloadRes(int idRes, std::function<void()> then) {
  AudioManage::PlayButtonNormalClick();
  if (IsDownloaded(idRes) || DownloadBundleRestaurant::Instance) return;
  if (!DownloadHandle::CheckInterNet()) return;
  UIController::InitDownloadBundleRest.Open<DownloadBundleRestaurant>()->StartDownloadRes(
      idRes, std::move(then));
}

void ObjectMap::HideNewWorldHand() {
  if (animHandNewWord) animHandNewWord->SetActive(false);
}

void ObjectMap::ShowDownloadButton(int idRes, bool isShown) {
  // IDRes5 has index 0 and the restaurant two ids later index 2. Earlier restaurants come out
  // negative and are passed over, as is an id beyond the last button.
  const int index = idRes - GameConstan::IDRes5;
  if (index >= 0 && index < lstDownloadBtn.Size()) lstDownloadBtn[index]->SetActive(isShown);
}

void ObjectMap::SetActiveAnimhandNewWord() {
  if (!animHandNewWord) return;
  const bool isYetToGo = GameData::OnGetLevel(2) == 0 && DownloadHandle::CheckStateDownload() &&
                         !PopupBase::IsOpen(NamePopups::UINoInternetEvent);
  // Once world 1 is complete, the hand points the way until the player has a level in world 2.
  // Before that, it shows as soon as the world can be completed.
  animHandNewWord->SetActive(Gates::IsWorldComplete(1) ? isYetToGo : Gates::CanCompleteWorld());
}

void ObjectMap::ClickNextWorld() {
  AudioManage::PlayButtonClick();
  if (Gates::IsWorldComplete(1))
    return LevelEntry::TravelTo(GameConstan::id_map2, LevelEntry::Via::Road);
  Gates::CanCompleteWorld() ? UIController::InitPopupUnlockNewWorld()
                            : UIController::InitPopupFindKey();
}

}  // namespace game
