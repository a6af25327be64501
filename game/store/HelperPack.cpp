/*
 * Shows the helper's pack, sells it through IAPControler and closes after the reward screen.
 * OnEnabled fills in the contents and subscribes to the price signal, so that a price that arrives
 * later replaces the first one. A paid purchase runs the callback made in buyIAPs, which grants
 * the pack, hides the body and leaves Close to run when the reward screen closes.
 */
#include "game/store/HelperPack.h"

#include "engine/ui/Image.h"
#include "game/core/BoostType.h"
#include "game/core/CoreSignals.h"
#include "game/core/EventDispatcher.h"
#include "game/core/ProductIds.h"
#include "game/core/setting/Packs.h"
#include "game/core/setting/Screens.h"
#include "game/core/setting/Services.h"
#include "game/maphub/UIMapHandle.h"
#include "game/rewards/RewardIAP2020.h"
#include "game/services/analytics/MyFirebaseTracking.h"
#include "game/store/IAPControler.h"
#include "game/store/ShopController.h"
#include "game/store/ShopRows.h"
#include "game/store/StorePacks.h"
#include "game/ui/audio/AudioManage.h"
#include "game/ui/hud/MiniTopbar.h"
#include "game/ui/hud/ResoureMapHandle.h"
#include "game/ui/popup/UIController.h"
#include "game/ui/text/TextStyle.h"

namespace game {

REGISTER_COMPONENT(HelperPack);

namespace {

/// The boost that each kind of helper brings: kind 4 brings patience.
constexpr int kBoostOfKind[] = {1, 2, 3, 5};
constexpr int kWayForHelperPack = 4;  ///< What the achievement notice is told.

}  // namespace

void HelperPack::OnEnabled() {
  if (GameSetting::achievementNoticeShows) {
    // The notice is on screen: the pack waits for another time, and does nothing more now.
    GameSetting::madeWayForAchievementNotice = kWayForHelperPack;
    // Returns before instance is set, the bar is asked for or a listener is added.
    return SetActive(false);
  }
  AudioManage::PlayIapSound();
  instance = this;
  ShowHelperPack();
  RefreshData();
  IAPControler::PricesKnown().Add(this, [this] { RefreshData(); });
  // OnDisabled leaves this listener in place and only destruction removes it, so the event can
  // bring back a hidden pack.
  EventDispatcher::AddListener(EventName::ShowHelpPerPack, this, [this] {
    if (!GetNode().IsActiveSelf()) SetActive(true);
  });
}

void HelperPack::OnDisabled() {
  // Another pack may have taken instance since, and its claim must stand.
  if (instance.Get() == this) instance = nullptr;
}

void HelperPack::OnDestroyed() { EventDispatcher::RemoveListeners(this); }

void HelperPack::ShowHelperPack() {
  if (UIMapHandle::Instance) EventDispatcher::Dispatch(EventName::HideNavi);
  BG->SetActive(true);
  if (!std::exchange(holdsBar, true)) UIController::InitMiniTopbar(false, true, true, false);
}

void HelperPack::RefreshData() {
  const Pack pack = StorePacks::HelperPack();  // Settles the kind, with a usable one by default.
  txtGem->ChangeContent(pack.gems);
  txtBoost->ChangeContent(fmt::format("x{}", GameSetting::QuatityBoostHelperPack));
  // Kinds count from 1 and the table from 0: kind 4 reads index 3 and gives boost 5.
  imgBoost->SetSprite(ResoureMapHandle::sprBoost(kBoostOfKind[GameSetting::HP_TypeBoost - 1]));
  ShowPrice(*txtPrice, GameConstan::IAP_HELPER_PACK.Get());
}

void HelperPack::buyIAPs() {
  AudioManage::PlayButtonNormalClick();
  // The payment may finish after the popup is gone: the grant goes ahead without it, and only the
  // closing step tests for it.
  const Ref<HelperPack> popup = this;
  IAPControler::instance()->BuyProductID(GameConstan::IAP_HELPER_PACK.Get(), [popup] {
    const Pack pack = StorePacks::HelperPack();
    MyFirebaseTracking::BuyItemSucessfully("BuyHelperPack", GameConstan::IAP_HELPER_PACK.Get(),
                                           true, pack.listPrice, ShopController::isOffer,
                                           pack.gems);
    StorePacks::GrantAndShow(pack);
    if (popup) popup->BuyCompleteHelperPack();
  });
}

void HelperPack::BuyCompleteHelperPack() {
  BG->SetActive(false);
  // Left open without its body, the pack could never be closed again.
  RewardIAP2020::Closing().Add(this, [this] { Close(); });
}

void HelperPack::Close() {
  // The flag is cleared with the hiding, so another Close leaves the bar alone until
  // ShowHelperPack asks for it again.
  if (MiniTopbar::Instance && std::exchange(holdsBar, false)) MiniTopbar::Instance->onHide(true);
  AudioManage::PlayButtonClose();
  instance = nullptr;
  Hide();
  if (UIMapHandle::Instance) Signals().levelMapRefresh();
}

}  // namespace game
