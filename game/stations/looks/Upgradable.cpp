/*
 * Fits the nodes of a restaurant to its items' levels. As they are enabled, the look, slot and
 * cover components read the clamped level and pick a sprite, place or hide a node, or take a cover
 * away; they do not follow a later change by themselves. ShowDue is called from outside for a
 * whole restaurant and adds sparkles to the spots of newly upgraded items.
 */
#include "game/stations/looks/Upgradable.h"

#include <algorithm>
#include <map>

#include "engine/ui/Image.h"
#include "game/stations/looks/Look.h"

namespace game {

REGISTER_COMPONENT(UpgradeLook);
REGISTER_COMPONENT(UpgradeSlot);
REGISTER_COMPONENT(UpgradeCover);
REGISTER_COMPONENT(UpgradeEffect);

void UpgradeLook::Describe(Attributes& attributes) {
  attributes.Add("items", items).Add("look", look);
}

void UpgradeLook::OnEnabled() {
  Image& image = GetNode().Require<Image>();
  image.spritePivot = true;
  image.SetSprite(LookName(look, items));
}

void UpgradeSlot::Describe(Attributes& attributes) {
  attributes.Add("item", item).Add("levels", levels).Add("places", places);
}

void UpgradeSlot::OnEnabled() {
  // For levels "2 3", level 3 gives index 1 and so the second place. A level not listed gives
  // index 2, the size of the list, which switches the node off below. Without places, a listed
  // level leaves the node where it is.
  const size_t index = std::ranges::find(levels, LookLevel(CurrentItem(item))) - levels.begin();
  if (index < places.size()) GetNode().position = places[index];
  if (index == levels.size()) SetActive(false);
}

void UpgradeCover::Describe(Attributes& attributes) {
  attributes.Add("item", item).Add("from", from);
}

void UpgradeCover::OnEnabled() {
  if (LookLevel(CurrentItem(item)) >= from) SetActive(false);
}

void UpgradeEffect::Describe(Attributes& attributes) {
  attributes.Add("item", item).Add("levels", levels);
}

void UpgradeEffect::ShowDue(Node& restaurant) {
  std::map<int, bool> due;  // A request can be taken only once, but several spots may share it.
  for (const Ref<UpgradeEffect>& spot : restaurant.AllInChildren<UpgradeEffect>()) {
    const UpgradeItem upgraded = CurrentItem(spot->item);
    if (!due.contains(spot->item)) due[spot->item] = upgraded.TakeUpgradeEffect();
    // The level is compared unclamped here, unlike in the other components.
    if (due[spot->item] && spot->IsLive() &&
        std::ranges::count(spot->levels, upgraded.Level()) > 0) {
      Instantiate("Prefab/Restaurant/UpgradeSparkle", &spot->GetNode());
    }
  }
}

}  // namespace game
