/*
 * Lets code anywhere open popups over the scene that is showing. The controller enabled last
 * becomes Instance and sets the scene's status and touch mode; PopupParent falls back to the first
 * canvas when there is none. The functions here hand arguments to the openings, while the season
 * pass, the level screen and the loading cover are reached through Instance and so need an enabled
 * controller.
 */
#include "game/ui/popup/UIController.h"

#include <stdexcept>

#include "engine/input/Input.h"
#include "engine/scene/Scenes.h"
#include "engine/text/Localisation.h"
#include "engine/ui/Canvas.h"
#include "game/core/CoreSignals.h"
#include "game/core/GameConstan.h"
#include "game/core/setting/Navigation.h"
#include "game/ui/hud/MiniTopbar.h"
#include "game/ui/popup/UIWarningHandle.h"

namespace game {

REGISTER_COMPONENT(UIController);

void UIController::OnEnabled() {
  Instance = this;
  isLoadMapDone = false;
  GameSetting::STATUSGAME = _statusGame;
  // A kitchen takes both hands; anywhere else a second finger would open two popups at once.
  Input::SetMultiTouch(_statusGame == STATUSGAME::SceneGamePlay);
  Signals().noInternetPopupDue.Add(this, [] { InitUINoInternetEvent(); });
}

void UIController::OnDisabled() {
  // The next scene's controller may be enabled before this one is disabled; Instance then names
  // the newcomer and must not be cleared.
  if (Instance == this) Instance = nullptr;
  Signals().noInternetPopupDue.Remove(this);
}

Node* UIController::PopupParent() {
  if (Instance) return Instance->_parent ? Instance->_parent.Get() : &Instance->GetNode();
  const Canvas* canvas = Scenes::FindFirst<Canvas>();
  return canvas ? &canvas->GetNode() : nullptr;
}

void UIController::InitMiniTopbar(bool showCoin, bool showGem, bool showBoost, bool showHeart) {
  const Ref<MiniTopbar> bar =
      MiniTopbar::Instance ? MiniTopbar::Instance : kMiniTopbar.Open<MiniTopbar>();
  if (bar) bar->onShow(showCoin, showGem, showBoost, showHeart);
}

void UIController::InitPopupWarning(int idType, Node& objPopup, std::string_view content,
                                    Vec2 endPos, float timeHide) {
  Instantiate<UIWarningHandle>(kWarning.path, &objPopup)
      .ShowWarning(idType, objPopup, content, endPos, timeHide);
}

void UIController::InitPopupConvertCoinToGem(int totalCoin, int id) {
  kConvertCoinToGem.With(totalCoin, id);
}

void UIController::InitPopupShop(int tabIAP, bool offEF) { kShop.With(tabIAP, offEF); }

void UIController::InitShopAI(int gems) {
  // Without the shop's template the player still gets an answer: a toast with the shortfall, which
  // settles at height 60 and stays two seconds.
  if (!kShopAI.Exists()) {
    const std::string text =
        Localisation::Translate("Shop/tooFewGems", {{"COUNT", std::to_string(gems)}});
    return InitPopupWarning(UIWarningHandle::kLargeAbove, *PopupParent(), text, {0, 60}, 2);
  }
  kShopAI.With(gems);
}

void UIController::InitReviewReward(Vec2 worldPosition) {
  if (const auto popup = kReviewReward()) popup->SetWorldPosition(worldPosition);
}

void UIController::InitPopupInfoRes(int idRestaurant) { kRestaurantInfo.With(idRestaurant); }

void UIController::InitSSP() {
  // A reference, so that a newly opened popup is remembered for the next call. One already doomed
  // counts as gone and is replaced.
  Ref<Node>& popup = Instance->seasonPass;
  if (popup && !popup->IsDoomed()) {
    popup->SetActive(true);
  } else {
    popup = kSeasonPass();
  }
}

void UIController::InitLevelScreen() { Instance->_objLevelScreen->SetActive(true); }

void UIController::LoadingMap(int idScene) {
  Node& cover = *Instance->_loadingMap;
  auto* loader = cover.Get<OpensWith<int>>();
  // Checked before the cover is activated, so that a failure does not leave the screen covered
  // with nothing loading.
  if (!loader) throw std::logic_error{"The map's cover cannot load a scene"};
  cover.SetActive(true);
  loader->Opened(idScene);
}

void UIController::OnShowUpgradeRes(int idRestaurant) {
  // An id outside the range leaves the current restaurant as it was and opens nothing.
  if (idRestaurant < GameConstan::IDRes1 || idRestaurant > GameConstan::IDRes9) return;
  GameSetting::IDRestaurant = idRestaurant;
  InitPopupUpgrade();
}

void UIController::OnShowUpgrade() { OnShowUpgradeRes(GameSetting::IDRestaurant); }

}  // namespace game
