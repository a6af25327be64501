/*
 * Holds the checks and jumps that the map's buttons and popups have in common. They keep no state
 * of their own and act on the live map, so GoToLevel needs a ManageLevel and TravelTo a
 * UIMapHandle.
 */
#include "game/map/LevelEntry.h"

#include "game/core/GameConstan.h"
#include "game/core/setting/Progress.h"
#include "game/map/DragSelectLevel.h"
#include "game/map/Gates.h"
#include "game/map/ManageLevel.h"
#include "game/maphub/UIMapHandle.h"
#include "game/startup/download/DownloadBundleMap.h"
#include "game/startup/download/Installation.h"
#include "game/ui/audio/AudioManage.h"
#include "game/ui/popup/UIController.h"

namespace game::LevelEntry {

bool IsScreenOpen() { return PopupBase::IsOpen(NamePopups::LevelScreen); }

bool HasHeart() { return GameConstan::GetHeart() > 0 || GameSetting::CheckImmortalHeart(); }

bool RequireHeart() {
  if (HasHeart()) return true;
  UIController::InitPopupHeart();
  return false;
}

void GoToLevel(int level) {
  ManageLevel::Instance->Scrollmapv(level);
  // Level n sits at n - 1, and at() throws for a level this map does not hold, so callers check
  // the number first.
  ManageLevel::Instance->Drag_Level.at(level - 1)->ClickButton();
}

void KnockAtGate() {
  AudioManage::PlayButtonClick();
  Gates::CanOpen() ? UIController::InitPopupUnlockLevel() : UIController::InitPopupFindKey();
}

void TravelTo(int world, Via via) {
  if (world == GameConstan::id_map2 && !Installation::CanOpen(Archive::Map2())) {
    // Nothing happens while a download is already up or there is no connection.
    if (DownloadBundleMap::Instance || !DownloadHandle::CheckInterNet()) return;
    const bool movesOn = via == Via::Road;
    UIController::InitDownloadBundle.Open<DownloadBundleMap>()->StartDownloadMap2(
        movesOn ? "Map" : "Navigation", movesOn);
    return;
  }
  UIMapHandle::Instance->LoadingMap(world);
  if (world == GameConstan::id_map2) UIController::LoadingMap(world);
}

}  // namespace game::LevelEntry
