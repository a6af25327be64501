/*
 * Drives three panels: asking friends for lives, sending lives to those who asked, and taking in
 * the lives received. The ask panel sends an app request and stamps each friend the network names
 * with today's date, which hides them until the date changes. The send panel lists LstInfoAsk, and
 * after a send deletes the requests it answered. The receiving panel lists LstInfoSend; a tap asks
 * the network to delete the request, and its reply erases the map entry, adds the heart and
 * removes the row. Row toggles keep the chosen ids in GameSetting lists that the ask and send
 * buttons read.
 */
#include "game/social/friends/LivesPanels.h"

#include <algorithm>

#include "engine/scene/Scenes.h"
#include "engine/storage/Json.h"
#include "engine/storage/Prefs.h"
#include "engine/text/Label.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Toggle.h"
#include "game/core/GameConstan.h"
#include "game/core/setting/Social.h"
#include "game/maphub/TopBarMap.h"
#include "game/maphub/hearts/UIWarningFullHeart.h"
#include "game/social/PlayerLook.h"
#include "game/social/friends/FriendRows.h"
#include "game/social/friends/LivesRequests.h"
#include "game/ui/audio/AudioManage.h"
#include "game/ui/popup/NoInternet.h"
#include "game/ui/popup/Opening.h"
#include "game/ui/popup/TipText.h"
#include "platform/social/SocialNetwork.h"

namespace game {
namespace {

using GameSetting::LstInfoAsk;
using GameSetting::LstInfoSend;

constexpr char kMessage[] = "Mellowbrook";
constexpr Opening kFullHeart{"Prefabs/WarningFullHeart"};
/// From the accept button: the words start under it and rise towards it, so that over the first
/// row they stay clear of the title's ribbon and the close button.
constexpr Vec2 kTipFromButton{-100, -112};

/// The recipients that the network says a request reached.
std::vector<std::string> Recipients(const platform::GraphResult& result) {
  // A failed or cancelled dialog gives an empty list, which both callers take as nobody reached,
  // so no stamp is written and no request deleted.
  if (!result.error.empty() || result.cancelled || !result.resultDictionary) return {};
  const Json* to = result.resultDictionary->Find("to");
  if (!to) return {};
  std::vector<std::string> ids;
  if (to->IsArray()) {
    for (const Json& id : to->AsArray()) ids.push_back(id.Text());
    return ids;
  }
  const std::string text = to->Text();
  // The ids may also come as one text split by commas. Empty pieces are dropped: "12,,34" gives 12
  // and 34, and an empty text gives no id, since its single pass finds nothing before the end.
  for (size_t from = 0; from <= text.size();) {
    const size_t comma = std::min(text.find(',', from), text.size());
    if (comma > from) ids.push_back(text.substr(from, comma - from));
    from = comma + 1;
  }
  return ids;
}

bool Holds(const std::vector<std::string>& list, const std::string& id) {
  return std::ranges::find(list, id) != list.end();
}

void AddOnce(std::vector<std::string>& list, const std::string& id) {
  if (!id.empty() && !Holds(list, id)) list.push_back(id);
}

/// Deletes an answered request; `onDeleted` hears only of a deletion that the network confirms.
void DeleteRequest(const std::string& requestId, std::function<void()> onDeleted = {}) {
  platform::Social().API("/" + requestId, platform::HttpMethod::DELETE,
                         [onDeleted](const platform::GraphResult& result) {
                           const bool deleted = result.error.empty() && result.resultDictionary &&
                                                result.resultDictionary->Has("success");
                           if (deleted && onDeleted) onDeleted();
                         });
}

// Writes no id list itself: the listener on each row's toggle does that, so select-all and single
// taps take the same path.
template <class Row>
void CheckAll(const std::vector<Ref<Row>>& rows, bool on) {
  for (const Ref<Row>& row : rows) {
    if (row) row->checkItem->SetOn(on);
  }
}

/// The heart comes with the network's word that the request is gone, so each is paid once.
void TakeLife(const std::string& requestId) {
  DeleteRequest(requestId, [requestId] {
    // The erase decides whether the life is still owed: a second reply for the same id, after two
    // quick taps, finds no entry and pays nothing. It also has to precede Accepted, which looks at
    // LstInfoSend to tell whether the inbox is empty.
    if (!LstInfoSend.erase(requestId)) return;
    GameConstan::AddHeart(1);
    if (TopBarMap::Instance) TopBarMap::Instance->PlusHeart();
    if (AcceptHeartController::Instance) AcceptHeartController::Instance->Accepted(requestId);
  });
}

}  // namespace

REGISTER_COMPONENT(SocialItemAskLives);

// Asking for lives.

REGISTER_COMPONENT(AskHeartController);

void AskHeartController::OnStarted() {
  btnSelectAll->changed.Add(this, [this](bool on) { SelectAll(on); });
}

void AskHeartController::OnEnabled() { RefreshData(); }

void AskHeartController::RefreshData() {
  const auto& friends = GameSetting::lstInfoFriends;
  const std::string today = LivesRequests::Today();
  // Compares date texts for equality, so a stamp from any other day lets the friend be asked
  // again.
  const auto askedToday = [&](const std::string& id) {
    return Prefs::GetString(LivesRequests::AskStampKey(id)) == today;
  };
  // A list already built is only thinned out, so the rows that stay keep their ticks. The full
  // build below runs only while the list is empty.
  if (!lstItemAsk.empty()) {
    std::erase_if(lstItemAsk, [&](const Ref<SocialItemAskLives>& row) {
      if (!row) return true;
      if (!askedToday(row->fbID)) return false;
      row->GetNode().Destroy();
      return true;
    });
    ShowWhatIsLeft();
    return;
  }
  int rank = 0;
  for (const auto& [id, friendInfo] : friends) {
    if (askedToday(id)) continue;
    Node& node = Instantiate(*objFriends, target.Get());
    const Ref<SocialItemAskLives> row = node.GetInChildren<SocialItemAskLives>();
    row->SetData(++rank, PlayerLook::Of(friendInfo), friendInfo.team_id, friendInfo.star);
    // Cleared before the listener is attached, so that building a row leaves LstIDFriends as it
    // was.
    row->checkItem->SetOnQuietly(false);
    row->checkItem->changed.Add(row.Get(), [id](bool on) {
      if (on) return AddOnce(GameSetting::LstIDFriends, id);
      std::erase(GameSetting::LstIDFriends, id);
    });
    lstItemAsk.push_back(row);
    node.SetActive(true);
  }
  ShowWhatIsLeft();
}

// With friends but nobody left to ask, the list would be blank: it says when to ask again instead.
void AskHeartController::ShowWhatIsLeft() {
  // Three cases: no friends at all shows objListNull; friends who were all asked today show
  // objAllAsked; with one row or more, the button and select-all appear.
  const bool noFriends = GameSetting::lstInfoFriends.empty();
  const bool anyToAsk = !lstItemAsk.empty();
  objListNull->SetActive(noFriends);
  objAllAsked->SetActive(!noFriends && !anyToAsk);
  btnAsk->SetActive(anyToAsk);
  rowSelectAll->SetActive(anyToAsk);
}

void AskHeartController::SelectAll(bool on) { CheckAll(lstItemAsk, on); }

void AskHeartController::OnClickBtnAsk() {
  AudioManage::PlayButtonClick();
  if (GameSetting::LstIDFriends.empty() || !RequireInternet()) return;
  platform::Social().AppRequest(kMessage, GameSetting::LstIDFriends,
                                LivesRequests::DataText(LivesRequests::kAsk), "Ask for Lives!",
                                Weak([this](const platform::GraphResult& result) {
                                  // Only the friends named in the reply are stamped. With three
                                  // chosen and two reached, the third stays in LstIDFriends,
                                  // unstamped and on the list.
                                  const std::vector<std::string> asked = Recipients(result);
                                  if (asked.empty()) return;
                                  const std::string today = LivesRequests::Today();
                                  for (const std::string& id : asked) {
                                    std::erase(GameSetting::LstIDFriends, id);
                                    Prefs::SetString(LivesRequests::AskStampKey(id), today);
                                  }
                                  // Comes after the loop, because it drops rows by reading the
                                  // stamps just written.
                                  RefreshData();
                                }));
}

// Sending lives.

REGISTER_COMPONENT(SocialItemSendLives);

void SocialItemSendLives::SetData(const std::string& idFB, const std::string& _name,
                                  const std::string& _requestID) {
  fbID = idFB;
  idRequest = _requestID;
  const PlayerLook asker = PlayerLook::OfNetworkFriend(idFB, _name);
  asker.ShowPicture(imgAvatar.Get());
  txtUsername->SetText(asker.name);
}

REGISTER_COMPONENT(SendHeartController);

void SendHeartController::OnStarted() {
  btnSelectAll->changed.Add(this, [this](bool on) { SelectAll(on); });
}

void SendHeartController::OnEnabled() {
  Instance = this;
  RefreshData();
}

void SendHeartController::OnDisabled() {
  // If another panel has already put itself in Instance, its entry is left in place.
  if (Instance.Get() == this) Instance = nullptr;
}

// Rebuilds the whole list from LstInfoAsk, unlike the ask panel, which keeps its rows.
void SendHeartController::RefreshData() {
  for (const Ref<SocialItemSendLives>& row : lstItemSend) {
    if (row) row->GetNode().Destroy();
  }
  lstItemSend.clear();
  // The new rows start unticked, so ids left from the last visit would send lives to friends whose
  // box looks empty.
  GameSetting::LstIDSendHeart.clear();
  GameSetting::LstIDRequestSendHeart.clear();
  btnSelectAll->SetOnQuietly(false);
  for (const auto& [requestId, info] : LstInfoAsk) {
    Node& node = Instantiate(*objFriends, target.Get());
    const Ref<SocialItemSendLives> row = node.GetInChildren<SocialItemSendLives>();
    row->SetData(info.id, info.title, info.requetID);
    row->checkItem->SetOnQuietly(false);
    // Both ids are copied into the listener, since LstInfoAsk can be cleared by a new fetch while
    // the row still stands.
    row->checkItem->changed.Add(row.Get(), [id = info.id, request = info.requetID](bool on) {
      if (on) {
        // A friend with two ticked requests is one recipient here but has two request ids below.
        AddOnce(GameSetting::LstIDSendHeart, id);
        return AddOnce(GameSetting::LstIDRequestSendHeart, request);
      }
      std::erase(GameSetting::LstIDSendHeart, id);
      std::erase(GameSetting::LstIDRequestSendHeart, request);
    });
    lstItemSend.push_back(row);
    node.SetActive(true);
  }
  ShowWhatIsLeft();
}

// Once nobody is left to answer, the panel only says so: no box to tick, nothing to send.
void SendHeartController::ShowWhatIsLeft() {
  const bool any = !lstItemSend.empty();
  objRequestNull->SetActive(!any);
  btnSend->SetActive(any);
  rowSelectAll->SetActive(any);
}

void SendHeartController::SelectAll(bool on) { CheckAll(lstItemSend, on); }

void SendHeartController::OnClickBtnSend() {
  AudioManage::PlayButtonClick();
  if (!RequireInternet() || GameSetting::LstIDSendHeart.empty()) return;
  platform::Social().AppRequest(
      kMessage, GameSetting::LstIDSendHeart, LivesRequests::DataText(LivesRequests::kSend),
      "Send for Lives!", Weak([this](const platform::GraphResult& result) {
        const std::vector<std::string> sent = Recipients(result);
        if (sent.empty()) return;
        // Only the requests of friends whom the lives reached are answered; the others wait.
        std::erase_if(lstItemSend, [&](const Ref<SocialItemSendLives>& row) {
          if (!row) return true;
          // A row goes only if it is still ticked and its friend was reached. With A and B ticked
          // and only A in the reply, A's request is deleted and B's row stays ticked.
          if (!row->checkItem->IsOn() || !Holds(sent, row->fbID)) return false;
          DeleteRequest(row->idRequest);
          std::erase(GameSetting::LstIDSendHeart, row->fbID);
          std::erase(GameSetting::LstIDRequestSendHeart, row->idRequest);
          row->GetNode().Destroy();
          return true;
        });
        ShowWhatIsLeft();
      }));
}

// The lives received.

REGISTER_COMPONENT(ItemsRequet);

void ItemsRequet::ShowInfo(const RequetsInfo& info) {
  ID = info.id;
  IDRequet = info.requetID;
  txtButton->SetTerm(info.btnName);
  const PlayerLook sender = PlayerLook::OfNetworkFriend(ID, info.title);
  txtName->SetText(sender.name);
  sender.ShowPicture(Avata.Get());
}

void ItemsRequet::GetRequets() {
  AudioManage::PlayButtonClick();
  if (!RequireInternet()) return;
  // Refused, the life waits on its row for when a heart has been spent.
  if (GameConstan::AreHeartsFull()) {
    return TipText::Create(&btnAccept->GetNode(), "your_heart_is_full", {.margin = kTipFromButton});
  }
  // The row stays for now: it goes through Accepted, once the deletion is confirmed.
  TakeLife(IDRequet);
}

REGISTER_COMPONENT(AcceptHeartController);

void AcceptHeartController::OnEnabled() {
  Instance = this;
  RefreshInbox();
}

void AcceptHeartController::OnDisabled() {
  if (Instance.Get() == this) Instance = nullptr;
}

void AcceptHeartController::RefreshInbox() {
  // Old rows are destroyed first, or a second opening would show each life twice.
  for (const Ref<ItemsRequet>& row : listItemsRequet) {
    if (row) row->GetNode().Destroy();
  }
  listItemsRequet.clear();
  for (const auto& [requestId, info] : LstInfoSend) {
    Node& node = Instantiate(*ObjInboxItems, LstInboxItems.Get());
    const Ref<ItemsRequet> row = node.GetInChildren<ItemsRequet>();
    row->ShowInfo(info);
    listItemsRequet.push_back(row);
    node.SetActive(true);
  }
  ShowWhatIsLeft();
}

// An empty inbox only says so: an "Accept all" there would answer a tap with nothing.
void AcceptHeartController::ShowWhatIsLeft() {
  const bool any = !LstInfoSend.empty();
  objAcceptNull->SetActive(!any);
  btnAcceptAll->SetActive(any);
}

void AcceptHeartController::Accepted(const std::string& requestId) {
  // Rows whose node is already gone are swept out on the way; an id without a row changes nothing.
  std::erase_if(listItemsRequet, [&](const Ref<ItemsRequet>& row) {
    if (!row) return true;
    if (row->IDRequet != requestId) return false;
    row->GetNode().Destroy();
    return true;
  });
  ShowWhatIsLeft();
}

void AcceptHeartController::AcceptAll() {
  AudioManage::PlayButtonClick();
  if (LstInfoSend.empty() || !RequireInternet()) return;
  const int hearts = GameConstan::GetHeart();
  if (hearts >= GameConstan::maxHeart) return ShowFullHeart();
  const int missing = GameConstan::maxHeart - hearts;
  // The ids are gathered before any is taken, because a deletion's reply erases from LstInfoSend
  // and would disturb a loop over it.
  std::vector<std::string> idsRequest;
  for (const auto& [requestId, info] : LstInfoSend) {
    // No more lives are taken than there is room for. With 3 hearts missing and 5 lives waiting,
    // the first 3 in the map's id order are taken and 2 stay in the inbox.
    if (static_cast<int>(idsRequest.size()) == missing) break;
    idsRequest.push_back(requestId);
  }
  for (const std::string& requestId : idsRequest) TakeLife(requestId);
}

void AcceptHeartController::ShowFullHeart() {
  // One notice says it: taps made while it grew in stacked a copy each, to be closed one by one.
  if (Scenes::FindFirst<UIWarningFullHeart>()) return;
  if (const Ref<UIWarningFullHeart> warning = kFullHeart.Open<UIWarningFullHeart>())
    warning->Show();
}

}  // namespace game
