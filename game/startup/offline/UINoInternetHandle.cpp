/*
 * Decides after a failed download whether to retry silently or to show the popup, whose closing
 * then triggers the retry. While the popup is up, the restaurants' download buttons are hidden.
 */
#include "game/startup/offline/UINoInternetHandle.h"

#include <algorithm>

#include "engine/scene/Scenes.h"
#include "game/core/GameConstan.h"
#include "game/core/setting/Navigation.h"
#include "game/startup/covers/LoadingController.h"
#include "game/startup/download/DownloadHandle.h"
#include "game/startup/download/DownloadSceneDownload.h"
#include "game/startup/download/Installation.h"
#include "game/startup/start/DataController.h"
#include "game/ui/popup/UIController.h"

namespace game {

REGISTER_COMPONENT(UINoInternetHandle);

constexpr int kDownloadedRestaurants[] = {GameConstan::IDRes5, GameConstan::IDRes6,
                                          GameConstan::IDRes7};

Routine UINoInternetHandle::RetryOrAsk(Action retry, float seconds) {
  constexpr float kMoment = 0.3f;
  // With 0 the wait is 0.3 seconds, with 5 it is 5.
  co_await Seconds(std::max(seconds, kMoment));
  // Asked after the wait, since another failure may have opened the popup in the meantime.
  if (Instance) co_return;
  if (GameConstan::HasInternet()) co_return retry();
  Instantiate(kTemplate, UIController::PopupParent());
}

void UINoInternetHandle::OnEnabled() {
  Instance = this;
  for (const int idRes : kDownloadedRestaurants) ShowDownloadButton(idRes, false);
}

void UINoInternetHandle::OnDestroyed() {
  // The buttons return only on the second world's map, and there only for restaurants that still
  // cannot be opened.
  if (GameSetting::IDWorldMap != 2) return;
  for (const int idRes : kDownloadedRestaurants) {
    if (!Installation::CanOpen(Archive::Restaurant(idRes))) ShowDownloadButton(idRes, true);
  }
}

void UINoInternetHandle::OnClickCloseButton() {
  // In the start scene the popup stays up while offline; elsewhere it closes regardless.
  if (DataController::Instance && !GameConstan::HasInternet()) return;
  GetNode().Destroy();
  if (DownloadSceneDownload::Instance) DownloadSceneDownload::Instance->Reload();
  if (LoadingController::Instance) LoadingController::Instance->Reload();
}

}  // namespace game
