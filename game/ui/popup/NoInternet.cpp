#include "game/ui/popup/NoInternet.h"

#include "engine/base/PerRun.h"
#include "game/core/setting/Services.h"

namespace game {

Ref<OfflineNotice>& OfflineNotice::Current() { return PerRun<Ref<OfflineNotice>>(); }

void ShowNoInternet(bool isFPE) {
  if (const Ref<OfflineNotice> screen = OfflineNotice::Current()) {
    return screen->OnInitUINoInternet(isFPE);
  }
  GameSetting::showNoInternetPopup();
}

}  // namespace game
