/*
 * Offers the season pass for purchase and shows what the purchase gave. Enabling the panel fills
 * in the prices, puts the top bar away and fades the content in; disabling it gives the bar back
 * where it belongs. A purchase is granted first, then its rewards are gathered in the panel and
 * handed to the reward popup once that exists, after which the panel closes.
 */
#include "game/events/IAPSeasonPass.h"

#include "engine/base/Log.h"
#include "game/core/EventDispatcher.h"
#include "game/core/GameConstan.h"
#include "game/core/ProductIds.h"
#include "game/core/setting/Packs.h"
#include "game/core/setting/Services.h"
#include "game/data/events/SeasonPassRules.h"
#include "game/events/SeasonPassControl.h"
#include "game/maphub/UIMapHandle.h"
#include "game/rewards/RewardIAP2020.h"
#include "game/store/IAPControler.h"
#include "game/store/StorePacks.h"
#include "game/ui/audio/AudioManage.h"
#include "game/ui/hud/MiniTopbar.h"
#include "game/ui/popup/UIController.h"
#include "game/ui/text/TextStyle.h"

namespace game {

REGISTER_COMPONENT(IAPSeasonPass);

namespace {

namespace G = GameConstan;

constexpr float kRowStep = 0.2f;

}  // namespace

void IAPSeasonPass::OnEnabled() {
  RefreshData();
  // Remembers whether the bar was showing, which OnDisabled needs to decide if it gives one back.
  hidBar = MiniTopbar::Instance && MiniTopbar::Instance->show;
  if (hidBar) MiniTopbar::Instance->onHide(true);
  // Everything starts transparent, because ShowAnim only fades in.
  for (const Ref<Node>& row : rows) row->opacity = 0;
  SpecialBonus->opacity = 0;
  btnBuy->opacity = 0;
  StartRoutine(ShowAnim());
}

void IAPSeasonPass::OnDisabled() {
  const bool covered = std::exchange(hidBar, false);
  const Ref<SeasonPassControl> pass = SeasonPassControl::Instance;
  const bool onThePass = pass && pass->GetNode().IsActive();
  // Elsewhere only a bar that it covered comes back: over the map it would stand on the map's own.
  if (MiniTopbar::Instance && (onThePass || covered)) {
    MiniTopbar::Instance->GiveBack(true, true, false, true);
  }
  // Back on the season pass, which fills the screen.
  if (onThePass) EventDispatcher::Dispatch(EventName::HideNavi);
}

void IAPSeasonPass::RefreshData() {
  // Until the store's data is loaded there is no price to show, so the button just reads "Buy".
  if (!GameSetting::isLoadIAPDone) {
    txtPrice->GetNode().SetActive(false);
    txtPriceSale->SetTerm("Buy");
    return;
  }
  txtPrice->GetNode().SetActive(true);
  // This is the price of the product that ClickbtnBuy orders; the other one is only displayed.
  txtPriceSale->ChangeContent(GameSetting::getIAPPriceText(G::IAP_SeasonPassSale.Get()));
  txtPrice->ChangeContent(GameSetting::getIAPPriceText(G::IAP_SeasonPass.Get()));
}

// With three rows, they start at 0, 0.2 and 0.4 seconds, the bonus at 0.6 and the button at 0.9.
Routine IAPSeasonPass::ShowAnim() {
  for (const Ref<Node>& row : rows) {
    Tween(row).Opacity(1, 0.3f);
    Tween(row).PunchScale(Vec2{0.08f}, 0.35f);
    co_await Seconds(kRowStep);
  }
  Tween(SpecialBonus).Opacity(1, 0.3f);
  co_await Seconds(0.3f);
  Tween(btnBuy).Opacity(1, 0.3f);
  Tween(btnBuy).PunchScale(Vec2{0.08f}, 0.35f);
}

void IAPSeasonPass::ClickbtnBuy() {
  AudioManage::PlayButtonNormalClick();
  // A panel left open as the season ends sells nothing more.
  if (SeasonPassRules::IsPastSeason()) return Hide();
  engine::Log::Info("Click Buy");
  const Ref<IAPSeasonPass> panel = this;
  IAPControler::instance()->BuyProductID(G::IAP_SeasonPassSale.Get(), [panel] {
    // Granted before the panel is checked, so the purchase counts even if the panel has gone by
    // the time it completes.
    StorePacks::Grant(StorePacks::SeasonPass(true));
    // Takes the list and leaves it empty, so these rewards do not turn up again after a later
    // purchase.
    RewardList got = std::exchange(IAPControler::instance()->LstItemReward, {});
    std::erase_if(got, [](const Reward& reward) { return reward.amount <= 0; });
    if (!panel) return;
    // Added to what is there, since rewards from an earlier purchase may still be waiting.
    panel->Rewards.insert(panel->Rewards.end(), got.begin(), got.end());
    if (!UIMapHandle::Instance) return;  // Shown at the next purchase on the map.
    if (SeasonPassControl::Instance) {
      SeasonPassControl::Instance->ActiveEfIconLevelAndBtnActive(false, false);
    }
    // With nothing to show, a reward popup would never offer to go on.
    if (panel->Rewards.empty()) return panel->Hide();
    UIController::InitRewardIAP2020Popup();
    panel->StartRoutine(panel->SetDataRewardPopup());
  });
}

Routine IAPSeasonPass::SetDataRewardPopup() {
  // The popup may not exist yet right after it is asked for, and the loop below uses it unchecked.
  co_await Until([] { return static_cast<bool>(RewardIAP2020::Instance); });
  for (const Reward& reward : Rewards) RewardIAP2020::Instance->CreateOneItems(reward);
  Rewards.clear();
  Hide();
}

void IAPSeasonPass::Hide() {
  AudioManage::PlayButtonClose();
  SetActive(false);
}

}  // namespace game
