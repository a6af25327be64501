#include "game/startup/offline/UINoInternetMap.h"

#include "game/core/GameConstan.h"
#include "game/ui/popup/UIController.h"

namespace game {

REGISTER_COMPONENT(UINoInternetMap);

void UINoInternetMap::OnClickCloseButton() {
  GetNode().Destroy();  // Offline too: the first world needs no network.
  if (GameConstan::HasInternet()) UIController::LoadingMap(GameConstan::id_map2);
}

}  // namespace game
