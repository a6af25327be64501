/*
 * Fills the exchange popup with a row per offer and shows the old world's coins and the time left.
 * The rows do the trading and announce a purchase through BuyExchanceShop, on which the coin label
 * counts down. The navigation is hidden from creation until destruction.
 */
#include "game/rewards/shops/ExchanceCoinShop.h"

#include "engine/time/WallClock.h"
#include "game/core/EventDispatcher.h"
#include "game/core/setting/Navigation.h"
#include "game/core/setting/Tables.h"
#include "game/core/setting/TimeText.h"
#include "game/core/util/GameSupportUI.h"
#include "game/data/save/DataManager.h"
#include "game/rewards/shops/ItemExchanceCoin.h"
#include "game/ui/audio/AudioManage.h"
#include "game/ui/hud/MiniTopbar.h"
#include "game/ui/popup/UIController.h"
#include "game/ui/text/TextStyle.h"

namespace game {

REGISTER_COMPONENT(ExchanceCoinShop);

void ExchanceCoinShop::OnCreated() {
  InitItem();
  txtCurrentCoin->ChangeContent(ItemExchanceCoin::OldCoins());
  EventDispatcher::AddListener(EventName::BuyExchanceShop, this,
                               &ExchanceCoinShop::CountCurrentCoin);
  EventDispatcher::Dispatch(EventName::HideNavi);
  UIController::InitMiniTopbar(/*showCoin=*/true, false, false, /*showHeart=*/true);
  StartTimer("CountTimeExChange", 0, 1, [this] { CountTimeExChange(); });
}

void ExchanceCoinShop::OnDestroyed() { EventDispatcher::Dispatch(EventName::ShowNavi); }

void ExchanceCoinShop::InitItem() {
  constexpr int kColumns = 4;
  int position = 0;
  for (const ItemExchanceCoinData& offer : GameSetting::itemExchanceCoinDatas) {
    auto& row = Instantiate<ItemExchanceCoin>("Prefabs/ItemExchanceCoin", Content.Get());
    row.Show(offer);
    row.GetNode().SetScale(0);
    // Rows pop in column by column: the first four after 0.1 to 0.4 s, the next four likewise, and
    // from the ninth on all after 0.4 s.
    Tween(row)
        .Scale(1, 0.4f)
        .Ease(Ease::OutBack)
        .Delay(0.1f * (std::min(position++, 2 * kColumns - 1) % kColumns + 1));
  }
}

void ExchanceCoinShop::CountCurrentCoin(int cost) {
  // Relies on the event arriving before the coins are taken. With 1000 coins and a cost of 300 the
  // label runs from 1000 to 700.
  const int before = ItemExchanceCoin::OldCoins();
  GameSupportUI::OnPlayCountEffect(before, before - cost, 0.2f, txtCurrentCoin->GetLabel());
}

void ExchanceCoinShop::CountTimeExChange() {
  const std::string entered =
      DataManager::GetInstance().GetDataWorld(GameSetting::IDWorldMap).FIRSTPLAYMAP2;
  const auto start = GameSetting::TryParseExactFormat(entered);
  // An entry time that does not parse leaves the label as it is.
  if (!start) return;
  // Entered at 10:00:00 UTC, the label reads 00:00:30 at 10:59:30 and stays at zero from 11:00:00.
  const TimeSpan left = std::max(start->AddHours(1) - WallClock::UtcNow(), TimeSpan{});
  txtTime->ChangeContent(
      fmt::format("{:02}:{:02}:{:02}", left.Hours(), left.Minutes(), left.Seconds()));
}

void ExchanceCoinShop::Hide() {
  AudioManage::PlayButtonClose();
  PopupBase::Hide();
  if (const Ref<MiniTopbar> bar = MiniTopbar::Instance; bar && bar->show) bar->onHide(true);
}

}  // namespace game
