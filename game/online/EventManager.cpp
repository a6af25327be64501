/*
 * Hands the online side's news to whoever subscribed on the shared `Events` object. Nearly all
 * raisers forward their arguments and have run the handlers by the time they return. The chat list
 * takes a longer path: its authors' profiles are requested first, written into the messages, and
 * the event is raised from the reply.
 */
#include "game/online/EventManager.h"

#include <algorithm>

#include "engine/base/Log.h"
#include "engine/base/PerRun.h"
#include "engine/storage/Json.h"
#include "engine/storage/JsonRecord.h"
#include "game/core/setting/Profiles.h"
#include "game/online/APIServerManager.h"
#include "game/online/Protocols.h"

namespace game::EventManager {

using namespace engine;

Events& Get() { return PerRun<Events>(); }

void RaiseBeforeLoginEvent() { Get().onBeforeLoginEvent.Raise(); }
void RaiseAfterLoginEvent(bool result, bool loginCloud) {
  Get().onAfterLoginEvent.Raise(result, loginCloud);
}
void RaiseBeforeChooseDataEvent() { Get().onBeforeChooseDataEvent.Raise(); }
void RaiseAfterChooseDataEvent() { Get().onAfterChooseDataEvent.Raise(); }
void RaiseLogoutEvent() { Get().onLogoutEvent.Raise(); }
// The event's arguments are references to this function's own copies. The handlers share them, so
// a change made by one is seen by the next, and one that wants to keep a team must copy it.
void RaiseTeamDataEvent(std::optional<TeamData> oldData, std::optional<TeamData> newData) {
  Get().onTeamDataEvent.Raise(oldData, newData);
}
void RaiseNewMsgRecieveEvent(MessageData datas) { Get().onNewMsgRecieveEvent.Raise(datas); }
void RaiseAcceptOrRejectEvent(bool accept) { Get().onAcceptOrRejectEvent.Raise(accept); }
void RaiseTeamHasRemoveEvent(std::vector<int> datas) { Get().onTeamHasRemoveEvent.Raise(datas); }
void RaiseAcceptItemEvent(MessageData datas) { Get().onAcceptItemResultEvent.Raise(datas); }
void RaiseGetTimeRequestEvent(DateTime boostExpriedTime, DateTime heartExpriedTime,
                              DateTime serverTime) {
  Get().onGetRequestTimeEvent.Raise(boostExpriedTime, heartExpriedTime, serverTime);
}
void RaiseOnTeamEditEvent() { Get().onTeamEditEvent.Raise(); }
void RaiseOnUserChangeProfileEvent() { Get().onUserChangeProfile.Raise(); }
void RaiseFriendsEvent(std::vector<int> teams) { Get().onFriendsEvent.Raise(teams); }
void RaiseNetworkProfileEvent() { Get().onNetworkProfileEvent.Raise(); }

void RaiseGetChatCurrentMsgEvent(std::vector<MessageData> datas) {
  if (Get().onGetChatCurrentMsgEvent.IsEmpty()) return;
  FreshUsersData(std::move(datas));
}

void FreshUsersData(std::vector<MessageData> datas) {
  std::vector<int> authors;
  for (const MessageData& message : datas) {
    // Each author is asked for once, in order of first appearance: messages by 7, 9 and 7 request
    // 7 and 9.
    if (std::ranges::find(authors, message.user_id) == authors.end()) {
      authors.push_back(message.user_id);
    }
  }
  APIGetDataUser request;
  request.AddField("user_ids", APIGetDataUser::ConvertListIDToJson(authors));
  // The messages move into the reply's handler, so the authors must be gathered before this. It is
  // `mutable` because the profiles are written into them in place.
  APIServerManager::SendPostAPI(
      request,
      [datas = std::move(datas)](APIResultBase& reply) mutable {
        if (reply.IsSucessRequest()) ParseResulToObject(reply.data, datas);
      },
      [](int64_t, const std::string&) { Log::Info("fail"); });
}

// A reply that cannot be parsed changes nothing and raises nothing. Messages whose author is
// missing from it keep the name and picture they came with.
void ParseResulToObject(const std::string& json, std::vector<MessageData>& datas) {
  try {
    std::map<int, ChangeProfileParam> profiles =
        FromJson<std::map<int, ChangeProfileParam>>(Json::Parse(json));
    for (const auto& [userId, profile] : profiles) {
      for (MessageData& message : datas) {
        if (message.user_id != userId) continue;
        message.avatar_id = profile.avatar_id;
        message.fullname = profile.fullname;
        message.avatar_url = profile.avatar_url;
        message.avatar_frame = profile.avatar_frame;
      }
    }
    // Replaces the earlier profiles as a whole, and before the raise, so that a handler looking
    // there finds those just received.
    GameSetting::DicProfile = std::move(profiles);
    Get().onGetChatCurrentMsgEvent.Raise(datas);
  } catch (const std::exception& error) {
    Log::Error("The chat's profiles cannot be read: {}", error.what());
  }
}

}  // namespace game::EventManager
