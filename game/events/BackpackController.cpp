/*
 * Lists the boosts the player owns and shows the details of the one that is tapped. On creation it
 * walks a fixed table and makes a row for each boost with a count above zero. A tapped row reaches
 * the panel through the static Instance and hands over its own icon and words, so the panel looks
 * nothing up itself.
 */
#include "game/events/BackpackController.h"

#include "engine/scene/Template.h"
#include "engine/text/Localisation.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "game/core/BoostType.h"
#include "game/data/save/DataManager.h"
#include "game/ui/audio/AudioManage.h"
#include "game/ui/rewards/RewardIcons.h"
#include "game/ui/text/TextStyle.h"

namespace game {

REGISTER_COMPONENT(BackpackController);
REGISTER_COMPONENT(itemBackpack);

namespace {

/// The boosts a player can own between levels, in the order shown, with their words. The double
/// batch and the live music are only ever bought inside a level, so they never stay in the bag.
struct BoostWords {
  // Also cast to a REWARD_TYPE for the icon, so the number must mean the same boost there as in
  // BoostOfNumber.
  int boost;
  // This and content are localisation terms, which OnCreated translates before a row gets them.
  const char* name;
  const char* content;
};
constexpr BoostWords kBoosts[] = {
    {1, "Boost_1", "Shop6"},          {3, "Boost_3", "Shop8"},
    {4, "Boost_4", "Tus26"},          {5, "Boost_5", "Tus27"},
    {6, "Boost_6", "Tus28"},          {7, "Boost_7", "BoostInfo_7"},
    {8, "Boost_8", "BoostInfo_8"},    {9, "Boost_9", "BoostInfo_9"},
    {10, "Boost_10", "BoostInfo_10"}, {11, "Boost_11", "BoostInfo_11"},
};

}  // namespace

void BackpackController::OnCreated() {
  // The first panel keeps the slot, and OnDestroyed empties it only if it still holds that same
  // panel.
  if (!Instance) Instance = this;
  DataCurrency& currency = DataManager::GetInstance().GetDataCurrency();
  for (const auto& [boost, name, content] : kBoosts) {
    const int count = currency.GetBooster(BoostOfNumber(boost));
    if (count <= 0) continue;
    auto& row = Instantiate<itemBackpack>("Prefabs/ItemBackpack", Viewport.Get());
    row.GetNode().name = fmt::format("boost{}", boost);
    // Must come before SetIcon, which picks the picture from TYPE; otherwise the row would show
    // the icon of the default, 1.
    row.SetType(boost);
    row.SetIcon();
    row.SetCount(count);
    row.GetNode().SetActive(true);
    row.SetName(Localisation::Translate(name));
    row.SetContent(Localisation::Translate(content));
    lstClone.push_back(&row);
  }
  // The empty notice and the hint are opposites: one of them shows, depending on whether any row
  // was made.
  objEmpty->SetActive(lstClone.empty());
  BoostInfo->SetActive(false);
  objHint->SetActive(!lstClone.empty());
}

void BackpackController::OnDestroyed() {
  if (Instance.Get() == this) Instance = nullptr;
}

void BackpackController::ShowBoostInfo(const SpritePtr& icon, std::string_view name,
                                       std::string_view content) {
  imgIconBoostInfo->SetSprite(icon);
  txtNameBoostInfo->ChangeContent(name);
  txtContentBoostInfo->ChangeContent(content);
  BoostInfo->SetActive(true);
  objHint->SetActive(false);
}

void BackpackController::CloseBoostInfo() {
  AudioManage::PlayButtonClose();
  BoostInfo->SetActive(false);
  // Needs no check for an empty list, as the info panel is opened by tapping a row, so there is at
  // least one.
  objHint->SetActive(true);
}

void BackpackController::Hide() {
  AudioManage::PlayButtonClose();
  PopupBase::Hide();
}

void itemBackpack::OnCreated() {
  btnItem->clicked.Add(this, [this] { Tapped(); });
}

void itemBackpack::SetIcon() { imgIcon->SetSprite(RewardIcon(static_cast<REWARD_TYPE>(TYPE))); }

void itemBackpack::SetCount(int count) { txtCount->ChangeContent(fmt::format("x{}", count)); }

void itemBackpack::Tapped() {
  AudioManage::PlayButtonNormalClick();
  // Without a panel in the slot, the tap only plays its sound.
  if (const Ref<BackpackController> backpack = BackpackController::Instance) {
    backpack->ShowBoostInfo(imgIcon->GetSprite(), strNameBoost, strContentBoost);
  }
}

}  // namespace game
