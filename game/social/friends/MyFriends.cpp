/*
 * Runs the friends popup: it grows in, shows a badge for the lives waiting, switches between four
 * tabs and builds a small ranking. InitFriends adds the player's row and a fixed top chef's, sorts
 * the ranked rows with Sapxep and starts PlessShow, which drops the loading view after a moment
 * and opens the send tab. The badge sums the sizes of the LstInfoSend and LstInfoAsk maps. Three
 * lists hold the ranked rows, their nodes and their levels for the sort.
 */
#include "game/social/friends/MyFriends.h"

#include <algorithm>

#include "engine/text/Label.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Image.h"
#include "engine/ui/Toggle.h"
#include "game/core/EventDispatcher.h"
#include "game/core/GameData.h"
#include "game/core/setting/Effects.h"
#include "game/core/util/GameSupportUI.h"
#include "game/data/sync/DataLoginUtils.h"
#include "game/maphub/UIMapHandle.h"
#include "game/social/friends/FriendRows.h"
#include "game/social/friends/LivesRequests.h"
#include "game/ui/audio/AudioManage.h"

namespace game {

REGISTER_COMPONENT(MyFriends);
REGISTER_COMPONENT(FriendController);

namespace {

namespace UI = GameSupportUI;

// Positions in lstMenu and lstTextMenu, so the order here must match the order of those lists.
enum Tab { kSend, kInbox, kAsk, kWave };

// The resorts of the ranking, by the last level of each.
constexpr int kIslandLast = 70, kBeachLast = 160;
constexpr int kTopChefLevel = 250;
constexpr int kTopChefStars = 3;
constexpr int kOwnStage = 1;  // The player's row shows the first stage of their level.
constexpr float kLoadingSeconds = 1;

}  // namespace

std::vector<MemberData>& FriendController::memberData() {
  return RunValue<std::vector<MemberData>>();
}

void MyFriends::OnEnabled() {
  Instance = this;
  OnShow();
}

void MyFriends::OnDisabled() {
  if (Instance.Get() == this) Instance = nullptr;
}

void MyFriends::OnShow() {
  BG->SetScale(0);
  Tween(BG.Get())
      .Scale(UI::realScale, UI::timeStart)
      .Ease(Ease::OutBack)
      .IgnoreTimeScale()
      .OnComplete([this] {
        // The badge waits for the popup to finish growing, and counts what the two maps hold at
        // that moment.
        SetNotiInbox(static_cast<int>(GameSetting::LstInfoSend.size()),
                     static_cast<int>(GameSetting::LstInfoAsk.size()));
      });
  imgBlack->SetActive(true);
  GameSetting::setAlphaBlack(imgBlack.Get());
  Tween(imgBlack.Get()).Alpha(UI::fadeAmount, UI::timeClose).IgnoreTimeScale();
}

void MyFriends::SetNotiInbox(int send, int ask) {
  // 2 lives sent and 1 asked for show as 3. The map is told of a zero only when it exists.
  const int waiting = send + ask;
  objNoti->SetActive(waiting >= 1);
  if (waiting >= 1) {
    txtNumInbox->SetText(std::to_string(waiting));
  } else if (UIMapHandle::Instance) {
    EventDispatcher::Dispatch(EventName::ChangeActiveImgNoticeLoggined, false);
  }
}

void MyFriends::OnClose() {
  AudioManage::PlayButtonClick();
  imgBlack->SetActive(false);
  // Hides only when the shrinking ends; hiding at once would cut the animation off.
  Tween(BG.Get()).Scale(UI::endScale, UI::timeClose).IgnoreTimeScale().OnComplete([this] {
    Hide();
  });
}

// The tabs only switch which panels show.

void MyFriends::ResetMenu() {
  for (int tab = 0; tab < lstMenu.Size(); ++tab) lstMenu[tab]->SetSprite("ui/tab-off");
  for (int tab = 0; tab < lstTextMenu.Size(); ++tab) lstTextMenu[tab]->color = kIdleTab;
}

void MyFriends::SelectTab(int index, bool send, bool inbox, bool ask, bool listInbox,
                          bool listSendAsk) {
  AudioManage::PlayButtonClick();
  ResetMenu();
  // Each list is checked for its own length, so a tab without an icon or a label still switches
  // the panels.
  if (index < lstMenu.Size()) lstMenu[index]->SetSprite("ui/tab-on");
  if (index < lstTextMenu.Size()) lstTextMenu[index]->color = kActiveTab;
  objSend->SetActive(send);
  objInbox->SetActive(inbox);
  objAsk->SetActive(ask);
  lstInbox->SetActive(listInbox);
  lstSendAsk->SetActive(listSendAsk);
}

// Send and ask share lstSendAsk, inbox has lstInbox, and wave turns all five off.
void MyFriends::ShowSend() { SelectTab(kSend, true, false, false, false, true); }
void MyFriends::ShowInbox() { SelectTab(kInbox, false, true, false, true, false); }
void MyFriends::ShowAsk() { SelectTab(kAsk, false, false, true, false, true); }
void MyFriends::ShowWave() { SelectTab(kWave, false, false, false, false, false); }

Routine MyFriends::PlessShow() {
  co_await RealSeconds(kLoadingSeconds);
  objLoad->SetActive(false);
  ShowSend();
}

// The ranking.

std::string MyFriends::MapName(int level) {
  if (level <= kIslandLast) return "Island Resort";
  if (level <= kBeachLast) return "Beach Resort";
  return "Romantic Euro";
}

std::string MyFriends::LevelText(int level, int second) {
  // Levels restart in each resort: 70 with stage 1 reads 70-1, 71 reads 1-1, and the top chef's
  // 250 with 3 reads 90-3.
  const int within = level > kBeachLast    ? level - kBeachLast
                     : level > kIslandLast ? level - kIslandLast
                                           : level;
  return fmt::format("{}-{}", within, second);
}

FriendsItem& MyFriends::AddRow(const std::string& fId, bool defaultPicture,
                               std::optional<PlayerLook> player) {
  Node& row = Instantiate(*itemFriends, target.Get());
  FriendsItem& item = *row.GetInChildren<FriendsItem>();
  item.fId = fId;
  item.player = std::move(player);
  item.isAvataDefault = defaultPicture;
  item.isDisable = true;
  if (Node* check = row.Find("checkSeclect")) check->SetActive(false);
  row.SetActive(true);
  return item;
}

void MyFriends::InitFriends() {
  lstObjFriends.clear();
  arrayLevel.clear();
  // A stored level below 1 counts as 1, so the row never reads 0-1.
  const int level = std::max(GameData::OnGetLevel(0), 1);
  FriendsItem& me = AddRow(DataLoginUtils::GetUserName(), false, PlayerLook::Own());
  me.Show(me.player->name, MapName(level), LevelText(level, kOwnStage));
  lstItemFriends.emplace_back(&me);
  lstObjFriends.emplace_back(&me.GetNode());
  arrayLevel.push_back(level);

  // A chef to look up to, who is never ranked.
  FriendsItem& top = AddRow("", true);
  // Its row goes into none of the three lists, so the sort leaves it alone.
  top.Show("Top Chef", MapName(kTopChefLevel), LevelText(kTopChefLevel, kTopChefStars));
  top.SetRank(0);
  Sapxep();
  StartRoutine(PlessShow());
}

void MyFriends::Sapxep() {
  // Highest level first, by exchange; equal levels keep their order.
  for (size_t at = 0; at < arrayLevel.size(); ++at) {
    // Each pass brings the highest level left up to `at`: 40, 90, 70 becomes 90, 40, 70 and then
    // 90, 70, 40.
    for (size_t later = at + 1; later < arrayLevel.size(); ++later) {
      if (arrayLevel[later] <= arrayLevel[at]) continue;
      // The places are read before the swap and given back after it, so that the rows on screen
      // trade places as the list entries do.
      const int upper = lstObjFriends[at]->SiblingIndex();
      const int lower = lstObjFriends[later]->SiblingIndex();
      std::swap(arrayLevel[at], arrayLevel[later]);
      std::swap(lstItemFriends[at], lstItemFriends[later]);
      std::swap(lstObjFriends[at], lstObjFriends[later]);
      lstObjFriends[at]->SetSiblingIndex(upper);
      lstObjFriends[later]->SetSiblingIndex(lower);
    }
  }
  int rank = 0;
  for (Node* row : target->Children()) {
    // Stops once as many ranks are given as lstItemFriends has rows.
    if (rank == static_cast<int>(lstItemFriends.size())) break;
    if (FriendsItem* item = row->Get<FriendsItem>()) item->SetRank(++rank);
  }
}

// Replaces the synced name and both request maps with sample values before building the rows.
void MyFriends::ShowSample() {
  DataLoginUtils::SyncFullName.Set("Annabelle");
  GameSetting::LstInfoSend = {{"1", {}}, {"2", {}}};
  GameSetting::LstInfoAsk = {{"3", {}}};
  if (FriendsInfo* row = GetNode().GetInChildren<FriendsInfo>()) row->ShowInfo("Bob", "12");
  InitFriends();
}

}  // namespace game
