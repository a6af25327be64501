/*
 * The awards popup rebuilds its achievement data from ConnectDB and shows it in a recycling list.
 * AchievementControl refreshes the data and then asks ScrollAchi, reached through its static
 * reference, to match its rows to it. ScrollAchi makes rows on demand by index, and both read the
 * shared ConnectDB::ListAchivementObj. Two small components animate a popup object and answer the
 * achievements button.
 */
#include "game/events/AchievementControl.h"

#include "engine/tween/Tween.h"
#include "engine/ui/RecyclingList.h"
#include "game/core/EventDispatcher.h"
#include "game/core/GameConstan.h"
#include "game/data/tables/ConnectDB.h"
#include "game/events/AchievementItem.h"
#include "game/maphub/UIMapHandle.h"
#include "game/ui/audio/AudioManage.h"
#include "game/ui/hud/MiniTopbar.h"
#include "game/ui/popup/NoInternet.h"

namespace game {

REGISTER_COMPONENT(AchievementControl);
REGISTER_COMPONENT(ScrollAchi);
REGISTER_COMPONENT(UIAchievement);
REGISTER_COMPONENT(GGAchievement);

namespace {

bool IsClaimable(const AchievementObj& entry) { return entry.percentDone >= 1; }

}  // namespace

void AchievementControl::OnCreated() {
  ConnectDB::LoadDataAchievement();
  ConnectDB::OnSetdataAchie();
}

void AchievementControl::OnEnabled() {
  intance = this;
  ConnectDB::OnSetdataAchie();
  FixScrollView();
}

void AchievementControl::FixScrollView() {
  if (const Ref<ScrollAchi> list = ScrollAchi::intance) list->Refresh();
}

void AchievementControl::CheckNumAchieCanClaim() {
  // Adds to the running total: with 3 claimable entries, two calls from 0 give 6.
  numAchieisActive +=
      static_cast<int>(std::ranges::count_if(ConnectDB::ListAchivementObj, IsClaimable));
}

void AchievementControl::Resort() {
  ConnectDB::OnSetdataAchie();
  if (const Ref<ScrollAchi> list = ScrollAchi::intance) list->Refresh();
}

void AchievementControl::ClosedPopup() {
  // The flag is never lowered again, so a second tap neither repeats the sound nor dispatches
  // ShowNavi twice.
  if (std::exchange(closed, true)) return;
  AudioManage::PlayButtonClose();
  if (MiniTopbar::Instance) MiniTopbar::Instance->onHide(true);
  if (const Ref<UIMapHandle> map = UIMapHandle::Instance) {
    if (!map->isShowAchie) {
      map->CheckDataAchie();
      map->CheckShowAchievement();
    }
    EventDispatcher::Dispatch(EventName::ShowNavi);
  }
  Hide();
}

void ScrollAchi::OnEnabled() {
  intance = this;
  StartRoutine(FillOnceListed());
}

void ScrollAchi::OnDisabled() {
  // Clears the reference only if it is still this list's own, so a list enabled later keeps its
  // place.
  if (intance.Get() == this) intance = nullptr;
}

RecyclingList& ScrollAchi::scrollAchievement() const { return GetNode().Require<RecyclingList>(); }

// An empty table keeps the list waiting, and the popup empty.
Routine ScrollAchi::FillOnceListed() {
  co_await Until([] { return !ConnectDB::ListAchivementObj.empty(); });
  // Set before Init because OnGetItemByIndex checks indexes against it; a stale count would refuse
  // valid rows.
  NumAchievement = static_cast<int>(ConnectDB::ListAchivementObj.size());
  scrollAchievement().Init(NumAchievement, [this](int index) { return OnGetItemByIndex(index); });
}

Node* ScrollAchi::OnGetItemByIndex(int index) {
  if (index < 0 || index >= NumAchievement) return nullptr;
  auto& row = scrollAchievement().NewItem<AchievementItem>("Prefabs/ItemAchievement");
  row.InitData(index);
  return &row.GetNode();
}

AchievementItem* ScrollAchi::RowAt(int index) const {
  Node* row = scrollAchievement().ShownItem(index);
  return row ? row->GetInChildren<AchievementItem>() : nullptr;
}

void ScrollAchi::Refresh() {
  // With nothing listed yet, the first fill is left to the waiting FillOnceListed.
  if (ConnectDB::ListAchivementObj.empty()) return;
  NumAchievement = static_cast<int>(ConnectDB::ListAchivementObj.size());
  scrollAchievement().SetCount(NumAchievement);
}

void UIAchievement::OnEnabled() { StartRoutine(Grow()); }

Routine UIAchievement::Grow() {
  constexpr float kStepSeconds = 0.2f;
  // Goes to 0.3, then 0.6, then full size, 0.2 seconds each. Awaiting every step keeps them from
  // overlapping.
  co_await Tween(GetNode()).Scale(0.3f, kStepSeconds).Ease(Ease::OutQuad).IgnoreTimeScale();
  co_await Tween(GetNode()).Scale(0.6f, kStepSeconds);
  co_await Tween(GetNode()).Scale(1, kStepSeconds);
}

void GGAchievement::Click() {
  AudioManage::PlayButtonClick();
  if (GameConstan::HasInternet()) return;
  ShowNoInternet();
}

}  // namespace game
