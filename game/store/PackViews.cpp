#include "game/store/PackViews.h"

#include <algorithm>

#include "engine/input/Input.h"
#include "engine/text/Label.h"
#include "engine/text/Localisation.h"
#include "engine/ui/Layout.h"
#include "game/core/ProductIds.h"
#include "game/core/setting/Packs.h"
#include "game/core/setting/Services.h"
#include "game/data/tables/ConnectDB.h"
#include "game/store/IAPControler.h"
#include "game/store/ShopRows.h"
#include "game/ui/text/TextStyle.h"

namespace game {

REGISTER_COMPONENT(ComboIAP);
REGISTER_COMPONENT(BundlePackItem);
REGISTER_COMPONENT(StarterPackControler);
REGISTER_COMPONENT(IAPInfo);

namespace {

using namespace GameSetting;

std::string Count(int quantity) { return "x" + std::to_string(quantity); }

/// The term's translation, or the text that stands in for it where the language has no such term.
void ShowTermOr(TextStyle& label, std::string_view term, std::string_view otherwise) {
  if (Localisation::HasTerm(term)) return label.SetTerm(term);
  label.ChangeContent(otherwise);
}

}  // namespace

void ComboIAP::SetInfoCombo() {
  if (!lstBoostCombo.Has(IDCombo)) return;
  const std::vector<int>& boosts = lstBoostCombo[IDCombo];
  for (int place = 0; place < lstBoost.Size(); ++place) {
    const bool holds = std::ranges::count(boosts, place + 1) > 0;
    lstBoost[place]->SetActive(holds);
    if (holds && place < LstTxtBoostNum.Size()) {
      LstTxtBoostNum[place]->ChangeContent(Count(QuatityBoostCombo[IDCombo]));
    }
  }
}

void BundlePackItem::OnEnabled() {
  constexpr int kHiddenUntilLoaded = 8;  // The bundles only ever held the first eight boosts.
  for (int boost = 0; boost < std::min(kHiddenUntilLoaded, ObjBoost.Size()); ++boost) {
    ObjBoost[boost]->SetActive(false);
  }
  ShowTermOr(*extra, "IAP8New", "Extra");
  ShowPrice();
  IAPControler::PricesKnown().Add(this, [this] { ShowPrice(); });
  StartRoutine(OnLoad());
}

Routine BundlePackItem::OnLoad() {
  constexpr float kSettleSeconds = 0.2f;
  constexpr int kBoostsALine = 4;
  co_await RealSeconds(kSettleSeconds);
  if (auto* grid = LstBoost->Get<Grid>()) grid->columns = kBoostsALine;
  LoadData();
}

void BundlePackItem::LoadData() {
  if (_packBundle != 0) return;
  ConnectDB::LoadBundle();  // It may open before anything else has read the bundle's row.
  ShowTermOr(*txtName, "IAP2", Title1);
  txtGem->ChangeContent(B1_Gem);
  for (int boost = 1; boost <= ObjBoost.Size(); ++boost) {
    ObjBoost[boost - 1]->SetActive(std::ranges::count(lstBoostBundle, boost) > 0);
  }
  for (const Ref<TextStyle>& count : lstTxtBoost) count->ChangeContent(Count(QuatityBoostBundle));
}

void BundlePackItem::ShowPrice() {
  if (txtPrice) game::ShowPrice(*txtPrice, GameConstan::IAP_LimatedSale.Get());
}

void StarterPackControler::closeStarterPack() { StartRoutine(ShrinkAndDestroy()); }

Routine StarterPackControler::ShrinkAndDestroy() {
  constexpr float kSeconds = 0.2f;
  co_await Tween().Scale(0, kSeconds).Ease(Ease::InBack).IgnoreTimeScale();
  GetNode().Destroy();
}

void IAPInfo::OnStarted() {
  intance = this;
  // One finger at a time while prices are shown, so that two taps cannot buy twice.
  Input::SetMultiTouch(false);
}

void IAPInfo::OnEnabled() {
  intance = this;
  IAPControler::instance();
  for (const Ref<Label>& currency : arrayCurrencyText) currency->SetText(IAP_Currency);
  // Prices in dollars and euros are short enough at their full size.
  const bool fits = IAP_Currency == "$" || IAP_Currency == "€";
  const int known = std::min<int>(arrayPriceText.Size(), localPriceArray.size());
  for (int place = 0; place < known; ++place) {
    Label& price = *arrayPriceText[place];
    price.SetText(localPriceArray[place]);
    price.minFontSize = fits ? price.fontSize : std::nullopt;
  }
}

void IAPInfo::OnDisabled() {
  if (intance.Get() == this) intance = nullptr;
  Input::SetMultiTouch(true);
}

}  // namespace game
