/*
 * Fills the shop's rows for gem packs and combo packs from the pack tables, and animates a group
 * of rows as it appears. Pictures, names and tags come from the constant tables here, while
 * amounts come from the shared tables indexed by idPack. Each row writes its fixed contents once
 * when it starts, but its price whenever it is enabled and again when the store reports prices. An
 * idPack that the tables lack leads to zeros and hidden labels, not to a read outside a table.
 */
#include "game/store/ShopRows.h"

#include <fmt/format.h>

#include "engine/text/Localisation.h"
#include "engine/ui/Image.h"
#include "game/core/BoostType.h"
#include "game/core/ProductIds.h"
#include "game/core/setting/Packs.h"
#include "game/core/setting/Services.h"
#include "game/store/IAPControler.h"
#include "game/ui/hud/ResoureMapHandle.h"
#include "game/ui/text/TextStyle.h"

namespace game {

REGISTER_COMPONENT(ItemShopGem);
REGISTER_COMPONENT(ItemShopBundle);
REGISTER_COMPONENT(ScaleBoxGroupIAP);

namespace {

using namespace GameConstan;
using namespace GameSetting;

struct GemRow {
  const ProductId* product;
  int picture;
  float scale;      ///< Of the picture: the richer packs stand larger.
  const char* tag;  ///< A term, or nothing.
};

// In idPack order, read at idPack - 1, so pack 3 is the entry at index 2. Moving an entry changes
// the picture, tag and price product of a pack without changing the gems it shows.
constexpr GemRow kGemRows[] = {
    {&IAP_GEM_PACK1, 1, 0.8f, nullptr},  {&IAP_GEM_PACK2, 2, 0.84f, nullptr},
    {&IAP_GEM_PACK3, 3, 0.88f, "IAP21"}, {&IAP_GEM_PACK4, 3, 0.92f, nullptr},
    {&IAP_GEM_PACK5, 4, 0.94f, nullptr}, {&IAP_GEM_PACK6, 5, 0.96f, nullptr},
    {&IAP_GEM_PACK7, 5, 1.0f, nullptr},  {&IAP_GEM_PACK8, 6, 1.04f, "IAP10"},
};

struct ComboRow {
  const ProductId* product;
  const char* name;
  const char* tag;
};

// Also read at idPack - 1, and must keep one entry for each pack in lstBoostCombo, whose Has check
// is what guards the index.
constexpr ComboRow kComboRows[] = {
    {&IAP_COMBO1, "IAP14", nullptr}, {&IAP_COMBO2, "IAP15", "IAP21"},
    {&IAP_COMBO3, "IAP16", nullptr}, {&IAP_COMBO4, "IAP17", "IAP10"},
    {&IAP_COMBO5, "IAP23", nullptr}, {&IAP_COMBO6, "IAP24", nullptr},
};

// The size at scale 1; the first gem row, at 0.8, comes to 105.6 by 89.6.
constexpr Vec2 kPictureSize{132, 112};

// With no term the label is hidden and its text left as it was.
void ShowTag(Node& label, TextStyle& text, const char* term) {
  label.SetActive(term != nullptr);
  if (term) text.SetTerm(term);
}

void ShowHearts(Node& label, TextStyle& text, int minutes) {
  label.SetActive(minutes >= 1);
  if (minutes >= 1) text.ChangeContent(HeartTime(minutes));
}

}  // namespace

void ShowPrice(TextStyle& label, const std::string& productId) {
  if (!isLoadIAPDone) return label.SetTerm("Buy");
  label.ChangeContent(getIAPPriceText(productId));
}

// Whole hours only, by integer division: 60 gives "1h", 59 gives "59m" and 90 gives "1h".
std::string HeartTime(int minutes) {
  constexpr int kHour = 60;
  return minutes >= kHour ? fmt::format("{}h", minutes / kHour) : fmt::format("{}m", minutes);
}

// Walks the boost numbers, not the list, so copies come out in ascending order and a repeated
// boost is copied once. With {6, 1, 3, 3, 2, 4} and a second line, boosts 1, 3 and 4 go into
// `first`, 6 goes into `second`, 2 is skipped and the result is 4.
int FillBoosts(Node& icon, Node& first, Node* second, const std::vector<int>& boosts,
               int quantity) {
  constexpr int kFirstLine = 3;
  int shown = 0;
  // The template itself stays hidden; each copy is switched on after it has been filled.
  icon.SetActive(false);
  for (int boost = 1; boost <= kBoostCount; ++boost) {
    const bool given = boost != 2 && boost != 12;  // No level applies these two.
    if (!given || std::ranges::count(boosts, boost) == 0) continue;
    // Without a second line, everything goes into the first, however many there are.
    Node* row = shown < kFirstLine || !second ? &first : second;
    Node& copy = Instantiate(icon, row);
    copy.Find("icon")->Require<Image>().SetSprite(ResoureMapHandle::sprBoost(boost));
    copy.GetInChildren<TextStyle>()->ChangeContent(fmt::format("x{}", quantity));
    copy.SetActive(true);
    ++shown;
  }
  return shown;
}

void ItemShopGem::OnEnabled() {
  SetPricePack();
  // Covers a row enabled before the prices arrive: its label says "Buy" until this callback
  // rewrites it.
  IAPControler::PricesKnown().Add(this, [this] { SetPricePack(); });
}

void ItemShopGem::OnStarted() {
  SetLabelPack();
  SetData();
}

void ItemShopGem::SetPricePack() {
  // An unknown pack leaves the price label untouched.
  if (GemsPack.Has(idPack)) ShowPrice(*txtPrice, kGemRows[idPack - 1].product->Get());
}

void ItemShopGem::SetLabelPack() {
  const bool known = GemsPack.Has(idPack);
  ShowTag(*objLabel1, *txtLabel, known ? kGemRows[idPack - 1].tag : nullptr);
  ShowHearts(*objLabel2, *txtInfinityHeart, known ? infinityHeartGemPack[idPack] : 0);
}

void ItemShopGem::SetData() {
  // Each row shows the pack that its button grants, row 1 included.
  const bool known = GemsPack.Has(idPack);
  // An unknown pack borrows the first row's picture so that the lookup stays in range, and shows 0
  // gems.
  const GemRow& row = kGemRows[known ? idPack - 1 : 0];
  imgPack->SetSprite(ResoureMapHandle::sprItemShopGem(row.picture));
  imgPack->GetNode().SetSize(kPictureSize * row.scale);
  txtGem->ChangeContent(known ? GemsPackSales[idPack] : 0);
  if (txtOriginGem) {
    // The original amount appears only where the sale gives more than it; at equal amounts there
    // is nothing to compare.
    const bool more = known && GemsPack[idPack] < GemsPackSales[idPack];
    txtOriginGem->GetNode().SetActive(more);
    if (more) txtOriginGem->ChangeContent(GemsPack[idPack]);
  }
  const int save = known ? SavePack[idPack] : 0;
  txtMore->GetNode().Parent()->SetActive(save > 0);  // With its tag.
  txtMore->SetTerm("Save", {{"PERCENT", fmt::format("{}%", save)}});
}

bool ItemShopBundle::CheckBoost(int idBoost) const {
  return lstBoostCombo.Has(idPack) && std::ranges::count(lstBoostCombo[idPack], idBoost) > 0;
}

void ItemShopBundle::OnEnabled() {
  SetPricePack();
  IAPControler::PricesKnown().Add(this, [this] { SetPricePack(); });
}

void ItemShopBundle::OnStarted() {
  SetNamePack();
  SetLabelPack();
  SetData();
}

void ItemShopBundle::SetPricePack() {
  if (lstBoostCombo.Has(idPack)) ShowPrice(*txtPrice, kComboRows[idPack - 1].product->Get());
}

void ItemShopBundle::SetNamePack() {
  if (lstBoostCombo.Has(idPack)) txtPackName->SetTerm(kComboRows[idPack - 1].name);
}

void ItemShopBundle::SetLabelPack() {
  const bool known = lstBoostCombo.Has(idPack);
  ShowTag(*objLabel1, *txtLabel, known ? kComboRows[idPack - 1].tag : nullptr);
  ShowHearts(*objLabel2, *txtInfinityHeart, known ? infinityHeartComboPack[idPack] : 0);
}

void ItemShopBundle::SetData() {
  const bool known = lstBoostCombo.Has(idPack);
  // Zero also hides the coin or gem block below, so a pack that holds only one currency shows only
  // that one.
  const int coins = known ? CoinsComboSales[idPack] : 0, gems = known ? GemsComboSales[idPack] : 0;
  txtCoin->ChangeContent(coins);
  if (imgCoin1) ResoureMapHandle::ChangeUICoin(*imgCoin1);
  txtGem->ChangeContent(gems);
  objCoin->SetActive(coins != 0);
  objGem->SetActive(gems != 0);
  constexpr int kFirstLine = 3;
  const int shown = FillBoosts(*objBoost, *objGroup1, objGroup2.Get(),
                               known ? lstBoostCombo[idPack] : std::vector<int>{},
                               known ? QuatityBoostCombo[idPack] : 0);
  // Three boosts fit on the first line and leave the second group hidden; a fourth brings it up.
  objGroup2->SetActive(shown > kFirstLine);
}

void ScaleBoxGroupIAP::Show() { StartRoutine(PopIn()); }

// Grows from 0.6 to full size, swells to 1.03 and settles, in 0.45 seconds altogether.
Routine ScaleBoxGroupIAP::PopIn() {
  GetNode().SetScale(0.6f);
  co_await Tween().Scale(1, 0.1f).Ease(Ease::OutQuad);
  co_await Tween().Scale(1.03f, 0.2f).Ease(Ease::OutQuad);
  co_await Tween().Scale(1, 0.15f).Ease(Ease::OutQuad);
}

}  // namespace game
