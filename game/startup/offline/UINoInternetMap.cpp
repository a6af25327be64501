#include "game/startup/offline/UINoInternetMap.h"

#include "game/core/GameConstan.h"
#include "game/ui/popup/UIController.h"

namespace game {

REGISTER_COMPONENT(UINoInternetMap);

void UINoInternetMap::OnClickCloseButton() {
  if (!GameConstan::HasInternet()) return;
  GetNode().Destroy();
  UIController::LoadingMap(GameConstan::id_map2);
}

}  // namespace game
