#include "game/ui/popup/NoInternet.h"

#include "game/core/setting/Services.h"
#include "game/maphub/UIMapHandle.h"

namespace game {

void ShowNoInternet(bool isFPE) {
  if (const Ref<UIMapHandle> map = UIMapHandle::Instance) return map->OnInitUINoInternet(isFPE);
  GameSetting::showNoInternetPopup();
}

}  // namespace game
