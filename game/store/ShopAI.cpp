/*
 * Picks two gem packs for a shortfall, puts them on the cards and asks for the top bar. From there
 * the player can buy, close, or go on to the whole shop, in which case the popup may stay alive
 * unseen until that shop exists. The team warning works out its own shortfall and opens the same
 * suggestion.
 */
#include "game/store/ShopAI.h"

#include "game/core/CoreSignals.h"
#include "game/core/EventDispatcher.h"
#include "game/core/GameConstan.h"
#include "game/core/setting/Config.h"
#include "game/core/setting/Navigation.h"
#include "game/core/setting/Packs.h"
#include "game/data/tables/ConnectDB.h"
#include "game/maphub/UIMapHandle.h"
#include "game/store/IAPItem.h"
#include "game/store/ShopController.h"
#include "game/store/ShopRows.h"
#include "game/ui/audio/AudioManage.h"
#include "game/ui/hud/MiniTopbar.h"
#include "game/ui/popup/EFPopupBtn.h"
#include "game/ui/popup/UIController.h"
#include "game/ui/text/TextStyle.h"

namespace game {

REGISTER_COMPONENT(ShopAI);
REGISTER_COMPONENT(WarningBuyGem);

namespace {

constexpr IAPType kTypes[] = {IAPType::IAP_GEMPACK1, IAPType::IAP_GEMPACK2, IAPType::IAP_GEMPACK3,
                              IAPType::IAP_GEMPACK4, IAPType::IAP_GEMPACK5, IAPType::IAP_GEMPACK6,
                              IAPType::IAP_GEMPACK7, IAPType::IAP_GEMPACK8};
// Packs count from 1, so pack 8 is the last entry of kTypes, at index 7.
constexpr int kLargestPack = 8;

bool InScene(STATUSGAME scene) { return GameSetting::STATUSGAME == scene; }

}  // namespace

std::pair<int, int> ShopAI::PacksFor(int gems) {
  // Takes the first pack that reaches the amount, which is the smallest only while the table
  // rises. If pack 2 is the first, the answer is 2 and 3. Pack 8 is left out of the search as the
  // fallback, offered twice even when it falls short.
  for (int pack = 1; pack < kLargestPack; ++pack) {
    if (GameSetting::GemsPackSales[pack] >= gems) return {pack, pack + 1};
  }
  return {kLargestPack, kLargestPack};
}

void ShopAI::OnCreated() {
  // Stays hidden until CheckShowPack has put packs on the cards.
  objBG->SetActive(false);
  if (InScene(STATUSGAME::SceneDecorate)) EventDispatcher::Dispatch(EventName::HideNavi);
}

void ShopAI::OnEnabled() {
  Instance = this;
  if (InScene(STATUSGAME::SceneMap)) {
    // The way to the shop is offered only on the map, and not over an open shop or the daily
    // tasks. The download scene keeps whatever the node had.
    objMoreOffer->SetActive(!ShopController::Instance && !Signals().dailyTasksScreen);
  } else if (!InScene(STATUSGAME::SceneDownload)) {
    objMoreOffer->SetActive(false);
  }
}

void ShopAI::OnDisabled() {
  // A newer popup may have taken Instance already, and must keep it.
  if (Instance.Get() == this) Instance = nullptr;
}

void ShopAI::CheckShowPack(int gems) {
  ValueGemConvert = gems;
  const auto [first, second] = PacksFor(gems);
  itemShopGem1->idPack = first;
  itemShopGem2->idPack = second;
  iapItem1->iapType = kTypes[first - 1];
  iapItem2->iapType = kTypes[second - 1];
  // A caller can pass a negative amount, as ShowShop does when the player has enough: a price of
  // 100 with 130 gems gives -30, shown as 0.
  if (txtNeed) txtNeed->SetTerm("ShopAI/need", {{"COUNT", std::to_string(std::max(gems, 0))}});
  objBG->SetActive(true);
  ShowMiniTopbar(first);
}

void ShopAI::ShowMiniTopbar(int firstPack) {
  // From the third pack on, infinite hearts come with the gems, so the hearts show too.
  constexpr int kFirstPackWithHearts = 3;
  const bool hearts = firstPack >= kFirstPackWithHearts;
  // Over the shop in the decorate scene no bar is asked for, so holdsBar stays false and Hide
  // gives none back.
  if (InScene(STATUSGAME::SceneDecorate) && ShopController::Instance) return;
  UIController::InitMiniTopbar(false, true, false, hearts);
  holdsBar = true;
}

void ShopAI::ClickMoreOffer() {
  AudioManage::PlayButtonNormalClick();
  isShowMoreOffer = true;
  if (MiniTopbar::Instance && std::exchange(holdsBar, false)) MiniTopbar::Instance->onHide(true);
  if (const Ref<ShopController> shop = ShopController::Instance) {
    if (auto* entrance = shop->tabGem->Get<EFPopupBtn>()) entrance->SetEnabled(false);
    shop->OnClickBtnGem();
  } else {
    // Must be set before Hide below, which then removes only the background and waits for the
    // shop.
    isDelayHide = true;
    if (UIMapHandle::Instance) UIMapHandle::OnShowShop(ShopController::TAB_IAP_GEM);
  }
  Hide();
}

void ShopAI::Close() {
  AudioManage::PlayButtonNormalClick();
  Hide();
}

void ShopAI::Hide() {
  if (MiniTopbar::Instance && std::exchange(holdsBar, false)) MiniTopbar::Instance->onHide(true);
  if (!isDelayHide) return PopupBase::Hide();
  objBG->SetActive(false);
  StartRoutine(HideFake());
}

Routine ShopAI::HideFake() {
  co_await Until([] { return static_cast<bool>(ShopController::Instance); });
  // Calls the base directly: isDelayHide is still set, so the override would only start this
  // routine again.
  PopupBase::Hide();
}

void WarningBuyGem::OnEnabled() {
  // The price comes with the team tables, which only the team screens load.
  if (GameSetting::_gemCreateTeam == 0) ConnectDB::LoadDataCreateTeam();
  if (txtContent) {
    txtContent->SetTerm("ShopAI/teamText",
                        {{"COUNT", std::to_string(GameSetting::_gemCreateTeam)}});
  }
}

void WarningBuyGem::Close() {
  AudioManage::PlayButtonNormalClick();
  GetNode().SetActive(false);
}

void WarningBuyGem::ClickOK() {
  AudioManage::PlayButtonNormalClick();
  // It lies over the whole team screen, and the shop would open under it.
  GetNode().SetActive(false);
  ShowShop();
}

void WarningBuyGem::ShowShop() {
  // Static, so it may run before a warning has been enabled; 0 is taken as a price not loaded yet.
  if (GameSetting::_gemCreateTeam == 0) ConnectDB::LoadDataCreateTeam();
  UIController::InitShopAI(GameSetting::_gemCreateTeam - GameConstan::GetGem());
}

}  // namespace game
