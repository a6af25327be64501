/*
 * Builds a restaurant's upgrade cards, sorts them into two tabs and sizes them to fit. `Fill` has
 * to run first, because the lists that `Find` searches are empty until then. It also listens for
 * the cards' unboxing event and plays one sound for those that come close together.
 */
#include "game/upgrades/ManageItemUpgrade.h"

#include <algorithm>

#include "engine/ui/Layout.h"
#include "game/core/EventDispatcher.h"
#include "game/ui/audio/AudioManage.h"
#include "game/upgrades/ItemUpgradeBase.h"

namespace game {

REGISTER_COMPONENT(ManageItemUpgrade);

void ManageItemUpgrade::OnEnabled() {
  Instance = this;
  EventDispatcher::AddListener(EventName::PlaySoundOpenFood, this,
                               &ManageItemUpgrade::PlaySoundOpenFood);
}

void ManageItemUpgrade::OnDisabled() {
  if (Instance == this) Instance = nullptr;
  EventDispatcher::RemoveListeners(this);
}

// Adds to the lists without emptying them, so it is meant to run once for each instance.
void ManageItemUpgrade::Fill(int restaurant) {
  for (const UpgradeOffer& offer : UpgradeOffer::AllOf(restaurant)) {
    const bool isCook = offer.IsInCookTab();
    auto& card = Instantiate<ItemUpgradeBase>("Upgrade/Card",
                                              &(isCook ? GroupCook : GroupCarrot)->GetNode());
    card.OnSetItemData(offer);
    card.GetNode().name = fmt::format("item{}", card.Id());
    (isCook ? LstItemTabCook : LstItemTabCarrot).emplace_back(card);
  }
  Spread(*GroupCook, LstItemTabCook);
  Spread(*GroupCarrot, LstItemTabCarrot);
}

// However many cards there are, they fill the shelf: a few in one large row, more in two.
void ManageItemUpgrade::Spread(Grid& group, const Items& items) {
  constexpr int kMostInOneRow = 3;
  constexpr float kOneRowScale = 1.5f;
  const int count = static_cast<int>(items.size());
  const bool isOneRow = count <= kMostInOneRow;
  // Rounded up, so that two rows are enough: 7 cards make 4 columns, in rows of 4 and 3. An empty
  // tab counts as one row, which keeps the divisor below from being zero.
  group.columns = isOneRow ? kMostInOneRow : (count + 1) / 2;
  const float scale = isOneRow ? kOneRowScale : 1;
  group.GetNode().SetScale(scale);
  // Divided by the scale because the group is enlarged as a whole. A shelf of 900 with one row and
  // a spacing of 20 gives 900 / 1.5 / 3 - 20 = 180.
  const float width = GetNode().Size().x / scale / group.columns - group.spacing.x;
  for (const auto& item : items) item->GetNode().SetSize({width, item->GetNode().Size().y});
}

void ManageItemUpgrade::ShowTab(bool isCook) {
  GroupCook->SetActive(isCook);
  GroupCarrot->SetActive(!isCook);
}

Ref<ItemUpgradeBase> ManageItemUpgrade::Find(int id) const {
  for (const Items* items : {&LstItemTabCook, &LstItemTabCarrot}) {
    const auto found =
        std::ranges::find_if(*items, [=](const auto& item) { return item->Id() == id; });
    if (found != items->end()) return *found;
  }
  return {};
}

// Cards that unbox together are heard once.
void ManageItemUpgrade::PlaySoundOpenFood() {
  constexpr std::string_view kQuiet = "quiet";
  constexpr float kQuietSeconds = 0.45f;
  // Calls in the quiet time are dropped and don't lengthen it, so a card 0.5 seconds after the
  // last sound is heard.
  if (IsTimerRunning(kQuiet)) return;
  AudioManage::PlayOpenFood();
  StartTimer(kQuiet, kQuietSeconds, 0, [] {});
}

}  // namespace game
