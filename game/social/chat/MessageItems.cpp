#include "game/social/chat/MessageItems.h"

#include <algorithm>

#include "engine/text/Label.h"
#include "engine/text/Localisation.h"
#include "engine/time/Time.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/ProgressBar.h"
#include "game/core/GameConstan.h"
#include "game/core/util/GameUtils.h"
#include "game/data/TimeUtils.h"
#include "game/data/sync/DataLoginUtils.h"
#include "game/online/APIServerManager.h"
#include "game/online/Protocols.h"
#include "game/social/GameSocketManager.h"
#include "game/social/PlayerLook.h"
#include "game/social/chat/ChatController.h"
#include "game/ui/audio/AudioManage.h"
#include "game/ui/hud/ResoureMapHandle.h"
#include "game/ui/popup/NoInternet.h"

namespace game {

REGISTER_COMPONENT(ItemChat);
REGISTER_COMPONENT(ItemMsgSticker);
REGISTER_COMPONENT(ItemMsgHeart);
REGISTER_COMPONENT(ItemMsgBoost);
REGISTER_COMPONENT(ItemMsgNotice);
REGISTER_COMPONENT(ItemMsgAcceptTeam);

namespace {

constexpr std::string_view kFolder = "Prefabs/UI/Social/";
constexpr float kMostExtraHeight =
    200;                           // About eight more lines; a longer one shrinks its letters.
constexpr float kNameHeight = 44;  // Where the name and the time sit above a one-line bubble.

std::string Row(std::string_view name, bool guest) {
  return std::string{kFolder} + std::string{name} + (guest ? "_guest" : "");
}

}  // namespace

std::string MessageItemBase::StickerSprite(int category, int id) {
  // The fourth page holds the puppy emoji that players win.
  if (category == 4) return fmt::format("ui/puppy-emoji{}", id);
  return fmt::format("social/sticker{}-{}", category, id);
}

std::string MessageItemBase::TemplateFor(const MessageData& entry, int playerId) {
  const bool guest = entry.user_id != playerId;
  switch (entry.request_type) {
    case MessageData::kChat:
      return Row(entry.IsSticker() ? "msg_sticker_item" : "msg_chat_item", guest);
    case MessageData::kAskHeart:
      return Row("msg_request_live", guest);
    case MessageData::kAskBoost:
      return Row("msg_request_boost", guest);
    case MessageData::kJoined:
    case MessageData::kJoinedByRequest:
      return Row("msg_green_item", false);
    case MessageData::kLeft:
    case MessageData::kRemoved:
      return Row("msg_red_item", false);
    case MessageData::kJoinRequest:
      return Row("msg_request_join", false);
    default:
      return Row("msg_chat_item", guest);  // Kinds the game has no picture for.
  }
}

void MessageItemBase::Init(const MessageData& msgData) {
  data = msgData;
  GetNode().SetActive(true);
  UpdateUi();
}

void MessageItemBase::PlayAnimation() { Tween(&GetNode()).PunchScale(Vec2{0.08f}, 0.4f); }

bool MessageItemBase::IsExpiredMsg() const {
  return data.GetExpiredTime() <= TimeUtils::GetStableServerTime();
}

void MessageItemBase::ShowAvatar(Ref<Image> avatar) const {
  PlayerLook{.avatarId = data.avatar_id, .avatarUrl = data.avatar_url}.ShowPicture(avatar);
}

bool MessageItemBase::HasHelped() const {
  const int me = DataLoginUtils::SyncUserId();
  const std::vector<std::string> helpers = data.ParseAcceptedUsers();
  return data.user_id != me && std::ranges::find(helpers, std::to_string(me)) != helpers.end();
}

bool MessageItemBase::MayHelp(int most) const {
  return data.accepted_number < most && data.user_id != DataLoginUtils::SyncUserId() &&
         !HasHelped() && !IsExpiredMsg();
}

void ItemChat::UpdateUi() {
  txtMsg->literal = true;  // What a player writes is never read as tags.
  txtMsg->SetText(data.msg);
  txtName->literal = true;
  txtName->SetText(PlayerLook::ShownName(data.fullname));
  txtTime->SetText(GameUtils::TimeAgo2(data.GetExpiredTimeRequest()));
  sinceTimeShown = 0;
  ShowAvatar(imgAvatar);
}

void ItemChat::Update() {
  // The labels count in seconds at the finest, so a look every second keeps them true.
  sinceTimeShown += engine::Time::RealDelta();
  if (sinceTimeShown < 1) return;
  sinceTimeShown = 0;
  const std::string ago = GameUtils::TimeAgo2(data.GetExpiredTimeRequest());
  if (txtTime->Text() != ago) txtTime->SetText(ago);
}

void ItemChat::ResizeContent() {
  // The template's sizes are those of a one-line row; the first use records them.
  if (!oneLine) oneLine = Sizes{GetNode().Size(), bubble->Size(), txtMsg->GetNode().Size()};
  const float wanted = txtMsg->PreferredSize().y;
  const float extra = std::clamp(wanted - oneLine->text.y, 0.f, kMostExtraHeight);
  GetNode().SetSize(oneLine->row + Vec2{0, extra});
  bubble->SetSize(oneLine->bubble + Vec2{0, extra});
  txtMsg->GetNode().SetSize(oneLine->text + Vec2{0, extra});
  for (Node* top : {&txtName->GetNode(), &txtTime->GetNode()}) {
    top->SetLocalPosition({top->LocalPosition().x, kNameHeight + extra / 2});
  }
}

void ItemMsgSticker::UpdateUi() {
  txtName->literal = true;
  txtName->SetText(PlayerLook::ShownName(data.fullname));
  ShowAvatar(imgAvatar);
  imgSticker->SetSprite(StickerSprite(data.sticker_cate, data.sticker_id));
}

void ItemMsgHeart::UpdateUi() {
  const int helps = data.accepted_number;
  txtnumHeart->SetText(fmt::format("{}/{}", helps, kMostHelps));
  helpProgress->SetValue(static_cast<float>(helps) / kMostHelps);
  if (btnHelp) btnHelp->GetNode().SetActive(MayHelp(kMostHelps));
  // Where the button was, the card keeps saying that the heart went, not just that the button went.
  if (objHelped) objHelped->SetActive(HasHelped());
  // Once shown it stays: the asker may still collect what the team sent.
  if (helps != numberAccept && btnGo) btnGo->GetNode().SetActive(true);
  txtUsername->literal = true;
  txtUsername->SetText(PlayerLook::ShownName(data.fullname));
  ShowAvatar(imgAvatar);
}

void ItemMsgHeart::AcceptHeart() {
  AudioManage::PlayButtonClick();
  GameSocketManager::AcceptRequestHeart(data.request_id);
}

void ItemMsgHeart::btnGoClick() {
  AudioManage::PlayButtonClick();
  if (const Ref<ChatController> chat = ChatController::Instance) chat->ChangeTabMail();
}

void ItemMsgBoost::UpdateUi() {
  const int helps = data.accepted_number;
  txtnumboost->SetText(fmt::format("{}/{}", helps, kMostHelps));
  helpProgress->SetValue(std::clamp(static_cast<float>(helps), 0.f, 1.f));
  imgBoost->SetSprite(ResoureMapHandle::sprBoost(data.object_type));
  if (btnHelp) btnHelp->GetNode().SetActive(MayHelp(kMostHelps));
  // Answered, the card stays in the chat: it tells the asker where the boost went, and the helper
  // that it went.
  if (objSent)
    objSent->SetActive(helps >= kMostHelps && data.user_id == DataLoginUtils::SyncUserId());
  if (objHelped) objHelped->SetActive(HasHelped());
  ShowAvatar(imgAvatar);
  txtUsername->literal = true;
  txtUsername->SetText(PlayerLook::ShownName(data.fullname));
}

void ItemMsgBoost::AcceptBoost() {
  AudioManage::PlayButtonClick();
  GameSocketManager::AcceptRequestBoost(data.request_id);
}

std::string ItemMsgNotice::NoticeText(const MessageData& entry) {
  struct Notice {
    int type;
    std::string_view term;
  };
  constexpr Notice kNotices[] = {
      {MessageData::kJoined, "Social/NOTICE_JOINED"},
      {MessageData::kJoinedByRequest, "Social/NOTICE_JOINED_BY_REQUEST"},
      {MessageData::kLeft, "Social/NOTICE_LEFT"},
      {MessageData::kRemoved, "Social/NOTICE_REMOVED"},
  };
  const auto* notice = std::ranges::find(kNotices, entry.request_type, &Notice::type);
  // The server's words, in English, stand in for a member it gave no name.
  if (notice == std::end(kNotices) || entry.fullname.empty() ||
      !Localisation::HasTerm(notice->term)) {
    return entry.msg;
  }
  return Localisation::Translate(notice->term, {{"NAME", entry.fullname}});
}

void ItemMsgNotice::UpdateUi() {
  txtMsg->literal = true;  // It holds a member's name.
  txtMsg->SetText(NoticeText(data));
}

void ItemMsgAcceptTeam::UpdateUi() {
  request_id = data.user_id;
  txtMsg->literal = true;
  txtMsg->SetText(Localisation::Translate("Social/JOIN_REQUEST", {{"NAME", data.fullname}}));
}

void ItemMsgAcceptTeam::ClickYes() { Answer(APITeamRequestAccept{}); }
void ItemMsgAcceptTeam::ClickNo() { Answer(APITeamRequestReject{}); }

void ItemMsgAcceptTeam::Answer(APIBase&& request) {
  AudioManage::PlayButtonClick();
  if (!RequireInternet()) return;
  request.AddField("user_id_request", request_id);
  request.AddField("team_id", DataLoginUtils::SyncTeamId.Get());
  APIServerManager::SendPostAPI(
      request,
      [self = Ref{this}](APIResultBase& reply) {
        // Answered: the row goes, and the server takes the entry away in its own time.
        if (reply.IsSucessRequest() && self) self->GetNode().SetActive(false);
      },
      [](int64_t, const std::string& error) { Log::Info("fail {}", error); });
}

}  // namespace game
