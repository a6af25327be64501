/*
 * Shows the state of the cupcake oven and passes the player's presses on to it. Refresh draws
 * everything from CupcakeOven, on opening, once a second and after a purchase, so the popup keeps
 * no baking state of its own.
 */
#include "game/maphub/cupcake/UICupcakePupup.h"

#include "engine/ui/ProgressBar.h"
#include "game/core/EventDispatcher.h"
#include "game/core/GameConstan.h"
#include "game/core/setting/TimeText.h"
#include "game/maphub/cupcake/CupcakeOven.h"
#include "game/rewards/BoxReward2020.h"
#include "game/ui/audio/AudioManage.h"
#include "game/ui/hud/MiniTopbar.h"
#include "game/ui/popup/UIController.h"
#include "game/ui/rewards/RewardIcons.h"
#include "game/ui/text/TextStyle.h"

namespace game {

REGISTER_COMPONENT(UICupcakePupup);

void UICupcakePupup::OnCreated() {
  instance = this;
  EventDispatcher::Dispatch(EventName::HideNavi);
  UIController::InitMiniTopbar(/*showCoin=*/false, /*showGem=*/true, /*showBoost=*/false,
                               /*showHeart=*/false);
  txtCount->ChangeContent(RewardAmountText(CupcakeOven::Batch()));
  Refresh();
  StartTimer("Refresh", 1, 1, [this] { Refresh(); });
}

void UICupcakePupup::Refresh() {
  constexpr float kUnbakedOpacity = 0.35f;
  const bool ready = CupcakeOven::IsReady();
  btnClaim->SetActive(ready);
  rays->SetActive(ready);
  btnFinish->SetActive(!ready);
  batch->opacity = ready ? 1 : kUnbakedOpacity;
  progress->SetValue(CupcakeOven::Progress());
  txtPrice->ChangeContent(CupcakeOven::PriceToFinish());
  if (ready) return txtTime->SetTerm("Cupcake/ready");
  txtTime->ChangeContent(GameSetting::CountdownText(CupcakeOven::TimeLeft()));
}

void UICupcakePupup::BuyTime() {
  // The batch may have finished since the last tick, and then gems would be spent for nothing.
  if (CupcakeOven::IsReady()) return Refresh();
  const int price = CupcakeOven::PriceToFinish();
  const int missing = price - GameConstan::GetGem();
  // With a price of 30 and 20 gems, the shop is asked for the missing 10 and nothing is spent.
  if (missing > 0) return UIController::InitShopAI(missing);
  GameConstan::AddGem("BuyTimeCupcake", "Popup_Cupcake", "Popup_Cupcake", -price);
  CupcakeOven::Finish();
  AudioManage::PlayButtonUpgrade();
  Refresh();
}

void UICupcakePupup::Claim() {
  // Collect starts the next batch, so a second press finds it unready and grants nothing.
  if (!CupcakeOven::Collect()) return;
  AudioManage::PlayCollectCream();
  Hide();
  BoxReward2020::Reveal({CupcakeOven::Batch()});
}

void UICupcakePupup::Hide() {
  if (MiniTopbar::Instance) MiniTopbar::Instance->onHide(true);
  PopupBase::Hide();
}

}  // namespace game
