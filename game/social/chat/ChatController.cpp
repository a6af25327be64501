/*
 * Runs a team's chat panel over one list, messageDatas, whose order is also the order of the rows
 * in scrollMsg. Enabling the panel asks the server for the entries and the request times; the
 * answers arrive as EventManager events, which change the list or the saved times and then refresh
 * the view. A typed line is filtered, checked and sent but not added here: it shows once it comes
 * back through OnNewMsgRecieveEvent, which also starts the wait before the next line. Two
 * countdown routines compare saved end times with the server's clock and switch the send and
 * ask-heart buttons.
 */
#include "game/social/chat/ChatController.h"

#include <algorithm>
#include <cmath>

#include "engine/base/Unicode.h"
#include "engine/text/Label.h"
#include "engine/text/Localisation.h"
#include "engine/time/WallClock.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/RecyclingList.h"
#include "game/core/GameConstan.h"
#include "game/core/Lessons.h"
#include "game/core/PlayerPrefKey.h"
#include "game/core/setting/TimeText.h"
#include "game/core/setting/Tutorials.h"
#include "game/core/util/GameUtils.h"
#include "game/data/TimeUtils.h"
#include "game/data/sync/DataLoginUtils.h"
#include "game/maphub/UIMapHandle.h"
#include "game/online/EventManager.h"
#include "game/services/analytics/MyFirebase.h"
#include "game/social/GameSocketManager.h"
#include "game/social/SocialDataManager.h"
#include "game/social/badges/TeamBadge.h"
#include "game/social/chat/MessageItems.h"
#include "game/social/chat/WordFilterManager.h"
#include "game/social/mail/MailGift.h"
#include "game/social/mail/Mailbox.h"
#include "game/ui/audio/AudioManage.h"
#include "game/ui/popup/NoInternet.h"
#include "game/ui/popup/TipText.h"
#include "game/ui/popup/UIController.h"
#include "game/ui/popup/UIWarningHandle.h"
#include "game/ui/text/TextStyle.h"

namespace game {

REGISTER_COMPONENT(ChatController);

using engine::DateTime;

namespace {

constexpr float kFilterEvery = 1.5f;    // Seconds of typing between two passes of the filter.
constexpr float kCountdownStep = 0.9f;  // Under a second, so that no second is skipped.
constexpr float kBubbleAboveButton = 75, kBubbleSeconds = 2;  // Saying that hearts are full.

/// The length as a phone's text field counts it.
size_t Utf16Units(std::string_view text) {
  size_t units = 0;
  for (const char32_t character : engine::Unicode::Decode(text))
    units += character > 0xFFFF ? 2 : 1;
  return units;
}

// Signed: negative once `later` has passed, which is why callers test for more than 0. A gap of
// 0.05 minutes gives 3.
double SecondsBetween(DateTime later, DateTime earlier) {
  return (later - earlier).TotalMinutes() * 60;
}

// Join requests are for the owner alone. Both ways into the list, the full load and the single new
// entry, must apply this test.
bool IsOwnersOnly(const MessageData& entry) {
  return entry.request_type == MessageData::kJoinRequest;
}

// Entries whose state changes over time. A newer one with the same request_id takes the old one's
// place in the list instead of adding a second row.
bool ReplacesInPlace(const MessageData& entry) {
  return entry.request_type == MessageData::kAskHeart ||
         entry.request_type == MessageData::kAskBoost ||
         entry.request_type == MessageData::kAnswered;
}

// False while there is no SocialDataManager, so owner-only entries stay hidden until ownership is
// known.
bool IsOwner() {
  const Ref<SocialDataManager> social = SocialDataManager::Instance();
  return social && social->IsOwner();
}

/// The open tab stands out, as the hub's tabs do, and cannot be tapped again.
void ShowTab(Button& tab, bool open) {
  tab.interactable = !open;
  if (Node* face = tab.GetNode().Find("face")) {
    if (Image* image = face->Get<Image>()) image->SetSprite(open ? "ui/tab-on" : "ui/tab-off");
  }
}

// Sets a button's state, face and label style together. The colour completes the sprite's name,
// "blue" giving "ui/button-blue", and `look` has to be the text style that goes with it. A button
// with no "face" child keeps its picture.
void SetButton(Button& button, TextStyle& label, bool enabled, std::string_view colour,
               TYPE_TEXT look) {
  button.interactable = enabled;
  if (Node* face = button.GetNode().Find("face")) {
    if (Image* image = face->Get<Image>()) image->SetSprite(fmt::format("ui/button-{}", colour));
  }
  label.ChangeStyleText(look);
}

}  // namespace

void ChatController::OnCreated() {
  const DateTime now = engine::WallClock::UtcNow();
  // Equal times mean no wait, since a difference of 0 is not above 0: both buttons start enabled
  // until the server's times arrive.
  timeBlockSpamer = boostRequestTime = heartRequestTime = serverTime = now;
  EventManager::Events& events = EventManager::Get();
  events.onGetChatCurrentMsgEvent.Add(this, &ChatController::OnGetCurrentMsgEvent);
  events.onNewMsgRecieveEvent.Add(this, &ChatController::OnNewMsgRecieveEvent);
  events.onAcceptItemResultEvent.Add(this, &ChatController::OnAcceptItemResult);
  events.onTeamHasRemoveEvent.Add(this, &ChatController::OnTeamHasRemoveEvent);
  events.onGetRequestTimeEvent.Add(this, &ChatController::OnGetRequestTimeEvent);
  // Enter comes in here and the button through OnClickBtnChat; both end in OnKeyBoardSubmit, so
  // the same checks hold for either.
  inputChat->submitted.Add(this, [this](const std::string& text) { OnKeyBoardSubmit(text); });
  inputChat->editEnded.Add(this, [this](const std::string&) {
    // Leaving the field ends the filtering while typing. Nothing slips by, as OnKeyBoardSubmit
    // filters the whole line again.
    enableFilterWord = false;
    elapsedFilterTime = 0;
  });
  inputChat->changed.Add(this, [this](const std::string&) { enableFilterWord = true; });
  timeBlockSpamer = TimeUtils::GetStableServerTime();
}

// Each event added in OnCreated is removed here. The events outlive the panel, so one left behind
// would call into a destroyed component; add and remove in pairs.
void ChatController::OnDestroyed() {
  EventManager::Events& events = EventManager::Get();
  events.onGetChatCurrentMsgEvent.Remove(this, &ChatController::OnGetCurrentMsgEvent);
  events.onNewMsgRecieveEvent.Remove(this, &ChatController::OnNewMsgRecieveEvent);
  events.onAcceptItemResultEvent.Remove(this, &ChatController::OnAcceptItemResult);
  events.onTeamHasRemoveEvent.Remove(this, &ChatController::OnTeamHasRemoveEvent);
  events.onGetRequestTimeEvent.Remove(this, &ChatController::OnGetRequestTimeEvent);
}

// Runs each time the panel is shown, so entries and request times are asked for afresh and the
// chat tab is the one that opens.
void ChatController::OnEnabled() {
  Init();
  WordFilterManager::Init();
  Instance = this;
  // The first time a player sees the chat, the guide shows them where to ask the team for hearts.
  if (!GameSetting::HasTutorial(PlayerPrefKey::TUTORIAL_ASKHEART) && UIMapHandle::Instance) {
    UIMapHandle::Instance->StartRoutine(
        UIMapHandle::Instance->ShowTut(TypeMoreTutorial::TutorialAskHeartSocial));
  }
  ChangeTabChat();
}

void ChatController::OnDisabled() {
  // Both countdowns write to labels of this panel. The end times are kept, and Init starts from
  // them again when the panel is next enabled.
  heartCountdown.Stop();
  chatCountdown.Stop();
  // Cleared only if it is still this panel: another one may have been enabled meanwhile and taken
  // the place.
  if (Instance.Get() == this) Instance = nullptr;
}

void ChatController::Init() {
  // The answers come later, through OnGetCurrentMsgEvent and OnGetRequestTimeEvent. Until then the
  // rest of Init draws with the entries and times already held.
  GameSocketManager::EmitTeamGetCurrentMsg();
  GameSocketManager::EmitGetUserRequestTime();
  const TeamData* team = CurrentTeam();
  txtName->literal = true;
  txtName->SetText(team ? team->name : "");
  // With no team, the default 1010102 decodes to background 1, icon 1, border colour 1 and core
  // colour 2.
  TeamBadge::Draw(*imgAvatar, team ? team->avatar_id : TeamBadge::kDefault);
  objSticker->SetActive(false);
  objAskBoost->SetActive(false);
  NeedBlockChatCheck();
  CheckBtnAskHeart();
  InitOrReloadScrollView(true);
}

void ChatController::ChangeTabChat() {
  tabChat->SetActive(true);
  tabMail->SetActive(false);
  ShowTab(*btnTabChat, true);
  ShowTab(*btnTabMail, false);
}

void ChatController::ChangeTabMail() {
  tabChat->SetActive(false);
  tabMail->SetActive(true);
  // The mail is listed anew at each opening of this tab.
  Mailbox::ListForTeam();
  ShowTab(*btnTabChat, false);
  ShowTab(*btnTabMail, true);
}

void ChatController::Update() {
  if (!enableFilterWord) return;
  elapsedFilterTime += engine::Time::RealDelta();
  // Waits for a space so that a half-typed word is not replaced under the player's fingers. The
  // time keeps adding up meanwhile: a space at 1.0 s does nothing, one at 1.6 s starts a pass, and
  // the next pass comes no sooner than 1.5 s after that.
  if (elapsedFilterTime < kFilterEvery || !inputChat->Text().ends_with(' ')) return;
  elapsedFilterTime = 0;
  inputChat->SetText(WordFilterManager::Replace(inputChat->Text()));
}

void ChatController::OnClickBtnChat() {
  AudioManage::PlayButtonClick();
  if (!RequireInternet()) return;
  // On a computer the line is typed into the field itself; the button sends it, as Enter does.
  OnKeyBoardSubmit(inputChat->Text());
}

// Checks go from the cheapest refusal to the sending, and a refused line stays in the field to be
// mended. The wait before the next line does not start here but when the own line comes back in
// OnNewMsgRecieveEvent.
void ChatController::OnKeyBoardSubmit(std::string msg) {
  enableFilterWord = false;
  elapsedFilterTime = 0;
  if (InTimeBlockChat() || !RequireInternet()) return;
  // Filtered before it is measured, because the replaced text is what gets sent and its length may
  // differ from the typed one.
  const std::string filtered = WordFilterManager::Replace(msg);
  // Emoji are taken out for this test only: a line of nothing but emoji and blanks is refused,
  // while "hi" with an emoji is sent with it.
  if (GameUtils::RemoveEmoji(filtered).find_first_not_of(" \t\n") == std::string::npos) {
    return TipText::Create(nullptr, "Social/TipText_Chat_Msg_Input");
  }
  // 299 units pass and 300 are refused.
  if (Utf16Units(filtered) > kMostUnits)
    return TipText::Create(nullptr, "Social/TipText_Chat_Msg_Long");
  GameSocketManager::SendChatMsg(filtered);
  inputChat->SetText("");
  if (const TeamData* team = CurrentTeam()) {
    MyFirebase::TrackEvent("TeamChat",
                           {{"user_id", DataLoginUtils::SyncUserId()}, {"team_id", team->id}});
  }
}

void ChatController::OnClickBtnSticker() {
  AudioManage::PlayButtonClick();
  objSticker->SetActive(!objSticker->IsActiveSelf());
}

void ChatController::OnClickBtnAskHeart() {
  AudioManage::PlayButtonClick();
  if (!RequireInternet()) return;
  // The team could not give a heart that has no room: say so rather than ask for nothing.
  if (GameConstan::AreHeartsFull()) {
    return UIController::InitPopupWarning(UIWarningHandle::kAbove, btnAskHeart->GetNode(),
                                          Localisation::Translate("your_heart_is_full"),
                                          {0, kBubbleAboveButton}, kBubbleSeconds);
  }
  // The button is not greyed here. That follows when OnGetRequestTimeEvent brings a new
  // heartRequestTime.
  GameSocketManager::SendRequestHearts();
  if (const TeamData* team = CurrentTeam()) {
    MyFirebase::TrackEvent("TeamAskHeart",
                           {{"user_id_req", DataLoginUtils::SyncUserId()}, {"team_id", team->id}});
  }
}

void ChatController::OnClickBtnAskBoost() {
  AudioManage::PlayButtonClick();
  objAskBoost->SetActive(true);
}

void ChatController::OnClickBtnNewMsg() {
  // With no entries the index would be -1, hence the test.
  if (!messageDatas.empty()) ScrollToItem(static_cast<int>(messageDatas.size()) - 1);
}

void ChatController::ScrollToItem(int itemIdx) {
  // The list cannot scroll before its Init has run, so calls that come earlier are dropped.
  if (initScrollView && !messageDatas.empty()) scrollMsg->ScrollToItem(itemIdx);
}

// Call this after every change to messageDatas: it keeps the list's row count equal to the
// vector's size, on which OnGetItemByIndex and ShownItemOf rely.
void ChatController::InitOrReloadScrollView(bool resetPos) {
  const int count = static_cast<int>(messageDatas.size());
  objEmpty->SetActive(count == 0);
  if (!initScrollView) {
    // Init is called once and keeps the callback; later calls only give a new count. The callback
    // captures `this` and reads messageDatas at the time a row is needed, so it sees replaced
    // entries too.
    scrollMsg->Init(count, [this](int index) { return OnGetItemByIndex(index); });
    // Set before the scroll below, since ScrollToItem does nothing while this is false.
    initScrollView = true;
    if (resetPos) OnClickBtnNewMsg();
    return;
  }
  scrollMsg->SetCount(count);
  OnClickBtnNewMsg();
}

// Builds the row for one entry as the list asks for it. The template depends on the entry and on
// whose it is, so own and other players' entries can look different.
Node* ChatController::OnGetItemByIndex(int idx) {
  if (idx < 0 || idx >= static_cast<int>(messageDatas.size())) {
    Log::Error("Return 1");
    return nullptr;
  }
  const MessageData& entry = messageDatas[idx];
  const std::string kind = MessageItemBase::TemplateFor(entry, DataLoginUtils::SyncUserId());
  Node& row = scrollMsg->NewItem(kind);
  if (const Ref<MessageItemBase> item = row.GetInChildren<MessageItemBase>()) {
    item->Init(entry);
    // Sized after Init, as the height depends on the content just filled in.
    item->ResizeContent();
  }
  return &row;
}

void ChatController::OnGetCurrentMsgEvent(std::vector<MessageData>& datas) {
  // A copy, so that dropping the owner-only entries leaves the event's own vector whole for its
  // other listeners.
  messageDatas = datas;
  if (!IsOwner()) std::erase_if(messageDatas, IsOwnersOnly);
  InitOrReloadScrollView(true);
}

void ChatController::OnNewMsgRecieveEvent(MessageData& data) {
  // These two kinds change who is in the team, so the team's data is loaded again besides showing
  // the entry.
  if (data.request_type == MessageData::kJoinedByRequest ||
      data.request_type == MessageData::kRemoved) {
    if (const Ref<SocialDataManager> social = SocialDataManager::Instance())
      social->LoadTeamDatas({}, false);
  }
  if (IsOwnersOnly(data) && !IsOwner()) return;
  const auto same = std::ranges::find(messageDatas, data.request_id, &MessageData::request_id);
  // An answered request lands on the row of the request it answers. If that row is not in the
  // list, the entry is appended like any other.
  if (ReplacesInPlace(data) && same != messageDatas.end()) {
    *same = data;
  } else {
    messageDatas.push_back(data);
  }
  InitOrReloadScrollView(false);
  if (data.user_id != DataLoginUtils::SyncUserId()) return;
  scrollMsg->ScrollToItem(static_cast<int>(messageDatas.size()) - 1);
  // Only an own text line starts the wait; stickers and requests do not. A line that comes back at
  // 12:00:00 blocks sending until 12:00:04.
  if (data.request_type == MessageData::kChat && data.sticker_id == 0) {
    timeBlockSpamer = TimeUtils::GetStableServerTime().AddSeconds(kBlockSeconds);
    // Has to follow the new end time: with the old one the check would find no wait and enable the
    // button.
    NeedBlockChatCheck();
  }
}

// Fills the list directly, past the owner-only test of the event handlers, so the join request
// shows whoever is looking. It replaces the entries held and the cached mail.
void ChatController::ShowSample() {
  const int me = DataLoginUtils::SyncUserId();
  // Ids made from the player's own, so that rows meant for others never match it; `other + 1` is a
  // third person.
  const int other = me + 1;
  const std::string longName = "WWWWWWWWWWWW";  // The widest name a player can take.
  const std::string asked = "2026/12/28 09:00:00", open = "2099/01/10 00:00:00";
  const auto entry = [&](int kind, int author, std::string msg = {}) {
    return MessageData{.msg = std::move(msg),
                       .user_id = author,
                       .fullname = longName,
                       .avatar_id = author == me ? 2 : 5,
                       .request_id = static_cast<int>(messageDatas.size()) + 1,
                       .request_type = kind,
                       .time_request = asked,
                       .time_expired = open};
  };
  // Cleared first, because each entry takes its request_id from the list's size: the first gets 1,
  // the second 2, and none repeats as long as each is added before the next is made.
  messageDatas.clear();
  const auto add = [&](MessageData data) { messageDatas.push_back(std::move(data)); };
  add(entry(MessageData::kJoined, other));
  add(entry(MessageData::kChat, other, "Hello!"));
  add(entry(MessageData::kChat, other,
            "WWWWWWWWWW WWWWWWWWWW WWWWWWWWWW WWWWWWWWWW WWWWWWWWWW WWWWWWWWWW WWWWWWWWWW "
            "WWWWWWWWWW WWWWWWWWWW WWWWWWWWWW WWWWWWWWWW WWWWWWWWWW WWWWWWWWWW WWWWWWWWWW"));
  add(entry(MessageData::kChat, me, "Thanks, see you in the kitchen!"));
  MessageData sticker = entry(MessageData::kChat, other);
  sticker.sticker_cate = sticker.sticker_id = 1;
  add(sticker);
  sticker = entry(MessageData::kChat, me);
  sticker.sticker_cate = sticker.sticker_id = 2;
  add(sticker);
  MessageData hearts = entry(MessageData::kAskHeart, other);
  hearts.accepted_number = 2;
  add(hearts);
  hearts = entry(MessageData::kAskHeart, me);
  hearts.accepted_number = ItemMsgHeart::kMostHelps;
  add(hearts);
  MessageData boost = entry(MessageData::kAskBoost, other);
  boost.object_type = 3;
  add(boost);
  boost = entry(MessageData::kAskBoost, me);
  boost.object_type = 5;
  boost.accepted_number = ItemMsgBoost::kMostHelps;
  add(boost);
  add(entry(MessageData::kJoinRequest, other + 1));
  add(entry(MessageData::kJoinedByRequest, other + 1));
  add(entry(MessageData::kLeft, other));
  InitOrReloadScrollView(true);
  // The own request's three helps wait in the inbox, as its tab's badge says.
  MailCache() = std::vector<EmailData>(ItemMsgHeart::kMostHelps,
                                       EmailData{.sent_by = MailGift::kSocialSender,
                                                 .email_type = 1,
                                                 .gift = R"([{"type":13,"quantity":1}])"});
  // The first parentheses fetch the event and the second raise it, telling listeners that the
  // cache has changed.
  Mailbox::Changed()();
}

// Entry n of messageDatas is row n of the list, so the position found serves as the row's index.
// Null if the entry is gone or its row is not shown.
Node* ChatController::ShownItemOf(int requestId) const {
  const auto entry = std::ranges::find(messageDatas, requestId, &MessageData::request_id);
  if (entry == messageDatas.end()) return nullptr;
  return scrollMsg->ShownItem(static_cast<int>(entry - messageDatas.begin()));
}

void ChatController::OnAcceptItemResult(MessageData& datas) {
  if (!initScrollView) return;
  Node* row = ShownItemOf(datas.request_id);
  // Without a visible row there is nothing to animate, and an error is not reported either.
  if (!row) return;
  if (datas.msg_error == 1) {
    // The server's reason: one of our terms, or its own words.
    const std::string term = "Social/" + datas.msg;
    return TipText::Create(&scrollMsg->GetNode(), Localisation::HasTerm(term) ? term : datas.msg);
  }
  if (const Ref<MessageItemBase> item = row->GetInChildren<MessageItemBase>())
    item->PlayAnimation();
}

void ChatController::OnTeamHasRemoveEvent(std::vector<int>& ids) {
  for (const int id : ids) {
    const auto entry = std::ranges::find(messageDatas, id, &MessageData::request_id);
    // Ids not in the list are passed over, so a removal may name entries this player never had,
    // such as join requests.
    if (entry != messageDatas.end()) messageDatas.erase(entry);
  }
  InitOrReloadScrollView(false);
}

void ChatController::OnGetRequestTimeEvent(DateTime boost, DateTime heart, DateTime server) {
  boostRequestTime = boost;
  heartRequestTime = heart;
  serverTime = server;
  // Runs after all three times are stored, as it compares heartRequestTime with serverTime.
  CheckBtnAskHeart();
}

bool ChatController::InTimeBlockChat() const {
  return SecondsBetween(timeBlockSpamer, TimeUtils::GetStableServerTime()) > 0;
}

// Sets the send button from timeBlockSpamer. The button greys at once, without waiting for the
// routine's first frame, and any earlier countdown is stopped so that two never write to one
// label.
void ChatController::NeedBlockChatCheck() {
  if (!InTimeBlockChat()) return OnEnableChat();
  OnBlockChat();
  chatCountdown.Stop();
  chatCountdown = StartRoutine(CountDownChatBlock());
}

Routine ChatController::CountDownChatBlock() {
  co_await NextFrame();
  while (InTimeBlockChat()) {
    OnBlockChat();
    // Counted up, and woken as each second ends: the button never reads "Wait 0s", and reads
    // Send again the moment the wait is over.
    const double left = SecondsBetween(timeBlockSpamer, TimeUtils::GetStableServerTime());
    const int shown = static_cast<int>(std::ceil(left));
    txtChat->SetTerm("Social/CHAT_TIME", {{"TIME", std::to_string(shown)}});
    // Sleeps just to the next whole second: with 3.4 s left it shows 4 and waits 0.4 s, then shows
    // 3 and waits a full second.
    co_await RealSeconds(static_cast<float>(left - (shown - 1)));
  }
  OnEnableChat();
}

void ChatController::OnBlockChat() {
  SetButton(*btnChat, *txtChat, false, "grey", TYPE_TEXT::ButtonGrey);
}

void ChatController::OnEnableChat() {
  txtChat->SetTerm("Social/CHAT_BTN");
  SetButton(*btnChat, *txtChat, true, "blue", TYPE_TEXT::ButtonBlue);
}

void ChatController::CheckBtnAskHeart() {
  // Stopped in both cases, or an old countdown could grey the button again after it is enabled.
  heartCountdown.Stop();
  if (SecondsBetween(heartRequestTime, serverTime) > 0) {
    heartCountdown = StartRoutine(CountDownAskHeart());
  } else {
    EnableBtnAskHeart();
  }
}

Routine ChatController::CountDownAskHeart() {
  co_await NextFrame();
  while (true) {
    // Measured against the running server clock at each turn rather than counted down, so late
    // wake-ups add no error.
    const double left = SecondsBetween(heartRequestTime, TimeUtils::GetStableServerTime());
    if (left <= 0) break;
    if (left >= 1) {
      DisBtnAskHeart();
      // The game's clock form, which reads the same in every language.
      txtAskHeartTime->SetTerm("Social/ASK_HEART_TIME",
                               {{"TIME", GameSetting::CountdownText(TimeSpan::FromSeconds(left))}});
    } else {
      // In the last second, say with 0.4 s left, the button is already back in place of the clock.
      // The loop ends at the next turn.
      EnableBtnAskHeart();
    }
    co_await RealSeconds(kCountdownStep);
  }
  EnableBtnAskHeart();
}

// Two labels share the button: this one shows the request and hides the wait, and DisBtnAskHeart
// does the reverse. Each sets both, so they can be called repeatedly and in either order.
void ChatController::EnableBtnAskHeart() {
  txtAskHeart->SetTerm("Social/ASK_HEART");
  txtAskHeart->GetNode().SetActive(true);
  txtAskHeartTime->GetNode().SetActive(false);
  SetButton(*btnAskHeart, *txtAskHeart, true, "green", TYPE_TEXT::ButtonGreen);
}

void ChatController::DisBtnAskHeart() {
  txtAskHeart->GetNode().SetActive(false);
  txtAskHeartTime->GetNode().SetActive(true);
  SetButton(*btnAskHeart, *txtAskHeartTime, false, "grey", TYPE_TEXT::ButtonGrey);
}

}  // namespace game
