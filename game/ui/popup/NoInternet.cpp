/*
 * Routes the offline message to the registered screen's own notice, or to the general popup if no
 * screen is registered.
 */
#include "game/ui/popup/NoInternet.h"

#include "engine/base/PerRun.h"
#include "game/core/GameConstan.h"
#include "game/core/setting/Services.h"

namespace game {

Ref<OfflineNotice>& OfflineNotice::Current() { return PerRun<Ref<OfflineNotice>>(); }

void ShowNoInternet(bool isFPE) {
  if (const Ref<OfflineNotice> screen = OfflineNotice::Current()) {
    return screen->OnInitUINoInternet(isFPE);
  }
  // `isFPE` has no effect on this path.
  GameSetting::showNoInternetPopup();
}

bool RequireInternet() {
  if (GameConstan::HasInternet()) return true;
  ShowNoInternet();
  return false;
}

}  // namespace game
