#include <utility>

#include "engine/base/Log.h"
#include "engine/net/Http.h"
#include "engine/scene/Scenes.h"
#include "engine/storage/Json.h"
#include "engine/storage/Prefs.h"
#include "engine/storage/Settings.h"
#include "game/core/GameConstan.h"
#include "game/core/setting/Navigation.h"
#include "game/core/setting/Social.h"
#include "game/data/TimeUtils.h"
#include "game/data/save/DataManager.h"
#include "game/data/sync/DataLoginUtils.h"
#include "game/data/sync/DataSyncUtils.h"
#include "game/maphub/UIMapHandle.h"
#include "game/online/APIServerManager.h"
#include "game/online/Account.h"
#include "game/online/EventManager.h"
#include "game/online/FacebookManager.h"
#include "game/online/Protocols.h"
#include "game/online/Replies.h"
#include "game/online/ServerUrl.h"
#include "game/startup/SaveToast.h"
#include "game/ui/popup/UIController.h"

namespace game {

namespace Login = DataLoginUtils;

namespace {

constexpr std::string_view kLoginTimer = "DoLogin";

DataSocial& Social() { return DataManager::GetInstance().GetDataSocial(); }

FacebookManager& Facebook() { return SocialPlatformManager::Facebook(); }

/// A friend the server lists twice replaces the first entry rather than stopping the others.
void TakeFriends(const APIUserInfoGetListFBResult& reply) {
  GameSetting::lstInfoFriends.clear();
  GameSetting::infoHeightscore.clear();
  std::vector<int> teams;
  for (const auto& [key, friendInfo] : reply.userInfoList) {
    GameSetting::lstInfoFriends.insert_or_assign(friendInfo.username, friendInfo);
    GameSetting::infoHeightscore.insert_or_assign(std::to_string(friendInfo.id), friendInfo);
    teams.push_back(friendInfo.team_id);
  }
  Login::FBFriendData = "";
  EventManager::RaiseFriendsEvent(std::move(teams));
}

}  // namespace

void APIServerManager::OnCreated() {
  if (Http::IsOnline()) StartRoutine(LookUpCountry());
}

void APIServerManager::DoLogin() {
  if (!ENABLE) return;
  const int kind = Login::SyncChoiceOpen.Exists() ? Login::SyncChoiceOpen : Login::SyncLoginType;
  if (kind == Login::kLoginByFacebook) return SendAPILoginByFacebook();
  LoginByDevice();
}

void APIServerManager::TakeUserId(int id) {
  Login::SetSyncUserId(id);
  Login::SyncServer = ServerUrl::Identity();
}

void APIServerManager::ForgetAnotherServersAccount() {
  const std::string here = ServerUrl::Identity();
  // A save from before the server was noted has its id from the server it plays on; one that
  // is wrong after all is refused, and logs in again then.
  if (!Login::SyncServer.Exists() || Login::SyncUserId() == 0) {
    Login::SyncServer = here;
    return;
  }
  if (Login::SyncServer.Get() == here) return;
  Log::Info("The user id {} came from another server: logging in again", Login::SyncUserId());
  Login::SetSyncUserId(0);
  // The network's token, too, was the other server's.
  Login::SyncLoginType = Login::kLoginByDevice;
  Login::SyncChoiceOpen.Delete();
  Login::SetSyncLastTime("");
  DataSyncUtils::ForgetServerVersions();
  DataSyncUtils::ForgetAcknowledged();
  Login::SyncServer = here;
}

bool APIServerManager::ResumeOpenChoice() {
  if (!Login::SyncChoiceOpen.Exists() || IsChooseData) return false;
  StopSyncAfterSeconds();
  DoLogin();
  return true;
}

void APIServerManager::LoginByDevice() {
  SendPostAPI(APILoginByDevice{}, Weak([this](APIResultBase& reply) { OnDeviceLogin(reply); }),
              Weak([this](int64_t, const std::string&) { DoRetryLogin(); }));
}

void APIServerManager::OnDeviceLogin(APIResultBase& reply) {
  Log::Info("The device login: {} {}", reply.status, reply.msg);
  auto* login = dynamic_cast<APILoginResult*>(&reply);
  if (!login) return DoRetryLogin();
  const bool sameAccount = login->userId == Login::SyncUserId();
  loginRetryTimes = 0;
  Login::SyncChoiceOpen.Delete();  // The server has answered: a choice still due opens again.
  if (!login->IsSucessRequest()) {
    if (login->needCreateNewDeviceId != 1) return DoRetryLogin();
    Login::CreateNewDeviceID();
    return DoLogin();
  }
  TimeUtils::SyncServerTime(login->serverTime);
  if (login->showChoicePopup == 1) {
    const APILoginResult kept = *login;
    // Before the choice: one that needs no asking starts the push again at once.
    StopSyncAfterSeconds();
    return DoChooseData(login->allDatas, login->dataResponse.value_or(Json{}),
                        Weak([this, kept] { CompleteDeviceLogin(kept); }), login->userId);
  }
  // An account without a save takes the new one.
  if (DataSyncUtils::IsBegunAnew() && !login->allDatas.empty()) return SettleBegunAnew(*login);
  if (DataSyncUtils::IsRestored() && !DataSyncUtils::HasUnread() && !login->allDatas.empty()) {
    return SettleRestored(*login);
  }
  CompleteDeviceLogin(*login);
  ApplyLoginFlags(*login, sameAccount);
  DoSyncAfterSeconds();
}

// The server sees the device that last pushed and asks for no pull, but the account may hold all
// that she made before her files were lost: the new save is never pushed over it. It takes the
// account's quietly, with what she paid for on the new one, or, if she has won more on it than the
// account holds, she chooses.
void APIServerManager::SettleBegunAnew(const APILoginResult& login) {
  if (DataSyncUtils::HasMadeBeyond(login.allDatas)) {
    const APILoginResult kept = login;
    DoChooseData(login.allDatas, login.dataResponse.value_or(Json{}),
                 Weak([this, kept] { CompleteDeviceLogin(kept); }), login.userId);
    return StopSyncAfterSeconds();
  }
  // Never under a level, which would end on a save that is not the one it began on: the answer
  // of a login that the start sent may come once the first lesson has begun.
  if (Scenes::ActiveIndex() == GameConstan::id_MainScene) {
    StartRoutine(SettleAfterLevel(login));
    return;
  }
  Log::Info("The save was begun anew: the account's save is taken");
  CompleteDeviceLogin(login);
  APILoginResult pull = login;
  pull.needForcePush = 0;
  pull.needPull = 1;
  ApplyLoginFlags(pull, false);
  DoSyncAfterSeconds();
}

Routine APIServerManager::SettleAfterLevel(APILoginResult login) {
  co_await Until([] { return Scenes::ActiveIndex() != GameConstan::id_MainScene; });
  SettleBegunAnew(login);
}

// The server sees the device that last pushed and asks for no pull, yet what she made after the
// state that was restored may be on it. Each side is weighed against the copy that the server last
// acknowledged: the one with progress is kept, and she chooses only where both made some.
void APIServerManager::SettleRestored(const APILoginResult& login) {
  Log::Info("The save went back to an older state: it is weighed against the account's");
  const APILoginResult kept = login;
  StopSyncAfterSeconds();
  DoChooseData(login.allDatas, login.dataResponse.value_or(Json{}),
               Weak([this, kept] { CompleteDeviceLogin(kept); }), login.userId);
}

void APIServerManager::CompleteDeviceLogin(const APILoginResult& login) {
  // Whatever the account held, the save on the device is settled now.
  DataSyncUtils::ForgetBegunAnew();
  DataSyncUtils::ForgetRestored();
  if (login.allDatas.empty()) DataManager::GetInstance().GetDataCurrency().NewUser = 1;
  TakeUserId(login.userId);
  Login::SyncLoginType = Login::kLoginByDevice;
  Login::ReferralCode = login.ref_code;
  Login::SyncFullName = login.fullName;
  Social().avatarId = login.avatar_id;
  Social().avatarUrl = login.avatar_url;
  EventManager::RaiseAfterLoginEvent(true, false);
  SetUserPropertyStartVersion(login.start_version);
}

void APIServerManager::ApplyLoginFlags(const APILoginResult& login, bool sameAccount) {
  // Told to take the server's save, a device weighs it first where the server went back behind
  // what it had acknowledged (a backup restored), or where it keeps no copy to tell its own
  // progress by: taken unweighed, the server's would drop what she made here.
  const Json versions = login.storeVersions.value_or(Json{});
  if (sameAccount && login.needPull == 1 && login.needForcePush != 1 && !login.allDatas.empty() &&
      (!DataSyncUtils::HasAcknowledgedCopy(login.userId) ||
       DataSyncUtils::ServerLostWrites(login.allDatas, login.userId, versions))) {
    return DoChooseData(login.allDatas, login.dataResponse.value_or(Json{}), {}, login.userId);
  }
  const bool asLastAnswered =
      !login.storeVersions || DataSyncUtils::IsAsLastAnswered(*login.storeVersions, {});
  // Of a copy that is not the one last answered, the versions known stay until it is read and
  // weighed, so that the weighing can tell a server that went back; a pull takes it as it is.
  if (login.storeVersions && (asLastAnswered || login.needPull == 1 || login.needForcePush == 1)) {
    DataSyncUtils::TakeServerVersions(*login.storeVersions);
  }
  // A device from before the acknowledged copy was kept learns it here: the server's save is the
  // one it last heard of.
  if (asLastAnswered && login.needPull != 1 && !DataSyncUtils::HasAcknowledgedCopy(login.userId)) {
    DataSyncUtils::AcknowledgePulled(login.allDatas, login.userId);
  }
  if (login.needForcePush == 1) return NeedFullPush();
  if (login.needPull != 1) {
    // The server lost what it had been given, or holds what another device gave it: the whole
    // save goes, once the server's copy is read and weighed.
    if (!asLastAnswered) NeedFullPush();
    return;
  }
  if (!TakeServersSave(login.allDatas, login.userId)) return;
  // The server takes this device's pushes again once they carry the time of the save it pulled.
  if (!login.syncLastTime.empty()) Login::SetSyncLastTime(login.syncLastTime);
  ShowPulledSave();
}

void APIServerManager::LoginByFacebook(std::function<void()> onNoProfile) {
  if (Facebook().IsLoggedIn() && !Social().fbId.Get().empty()) {
    StopSyncAfterSeconds();
    Login::SyncLoginType = Login::kLoginByFacebook;
    return SendAPILoginByFacebook();
  }
  Facebook().OnSignIn(Weak([this, onNoProfile](const platform::LoginResult&) {
    StopSyncAfterSeconds();
    Facebook().OnGetFBInfo(Weak([this, onNoProfile](const Json& profile, const std::string& error) {
      if (error.empty() && profile.Has("id") && profile.Has("name")) {
        return LoginFacebookCallBack(profile);
      }
      DoSyncAfterSeconds();
      if (onNoProfile) onNoProfile();
    }));
  }));
}

void APIServerManager::LoginFacebookCallBack(const Json& profile) {
  StopSyncAfterSeconds();
  // The login popup pays its reward on it, and the settings stop offering the like.
  EventManager::RaiseBeforeLoginEvent();
  const std::string id = profile["id"].Text();
  Social().fbId = id;
  Social().fbName = profile["name"].Text();
  // Friends and the team see this name: one that the server would refuse would leave the player
  // a guest there.
  if (auto name = Account::NameFromNetwork(profile["name"].Text())) Login::SyncFullName = *name;
  Social().avatarUrl = FacebookManager::PictureAddress(id);
  Social().SetFbToken(platform::Social().CurrentAccessToken());
  FetchFriends();
  SendAPILoginByFacebook();
}

void APIServerManager::SendAPILoginByFacebook() {
  SendPostAPI(APILoginByFacebook{}, Weak([this](APIResultBase& reply) { OnFacebookLogin(reply); }),
              Weak([this](int64_t, const std::string&) { DoRetryLogin(); }));
}

void APIServerManager::OnFacebookLogin(APIResultBase& reply) {
  auto* login = dynamic_cast<APILoginResult*>(&reply);
  if (!login) return DoRetryLogin();
  Login::SyncChoiceOpen.Delete();  // The server has answered: a choice still due opens again.
  if (login->IsSucessRequest()) {
    const bool sameAccount = login->userId == Login::SyncUserId();
    Social().avatarUrl = login->avatar_url;
    // A picture that she chose where this save did not keep it, by an earlier version or on
    // another device, comes back from the server: the profile sent next must not swap it for the
    // network's.
    if (Social().avatarId == 0 && login->avatar_id > 0) Social().avatarId = login->avatar_id;
    Login::ReferralCode = login->ref_code;
    TimeUtils::SyncServerTime(login->serverTime);
    Login::SyncLoginType = Login::kLoginByFacebook;
    CheckSendFriendDataToServer();
    if (login->showChoicePopup == 1) {
      const int userId = login->userId;
      StopSyncAfterSeconds();  // Before the choice, as at the device's login.
      return DoChooseData(login->allDatas, login->dataResponse.value_or(Json{}), Weak([userId] {
                            TakeUserId(userId);
                            EventManager::RaiseNetworkProfileEvent();
                          }),
                          userId);
    }
    TakeUserId(login->userId);
    EventManager::RaiseNetworkProfileEvent();
    ApplyLoginFlags(*login, sameAccount);
    DoSyncAfterSeconds();
  } else if (login->reloginAsNew == 1) {
    Login::SetSyncUserId(0);
    DoLogin();
  } else {
    DoRetryLogin();
  }
  EventManager::RaiseAfterLoginEvent(true, false);
}

void APIServerManager::DoRetryLogin() {
  if (IsTimerRunning(kLoginTimer)) return;
  StartTimer(kLoginTimer, APIConstants::RetryDelay(loginRetryTimes), 0, [this] { DoLogin(); });
  ++loginRetryTimes;
}

void APIServerManager::StopDoLoginAfterSeconds() { CancelTimer(kLoginTimer); }

void APIServerManager::DoLogOut() {
  IsChooseData = false;
  if (Login::SyncLoginType == Login::kLoginByFacebook) platform::Social().LogOut();
  DataSyncUtils::DeleteAllKeyWithIgnore();
  ClearLoginDatas();
  DataSyncUtils::ReloadGameDatas();
  EventManager::RaiseLogoutEvent();
  DoLogin();
}

void APIServerManager::ClearLoginDatas() {
  Login::SyncLoginType = Login::kLoginByDevice;
  Login::SetSyncUserId(0);
  Login::SyncUserName = "";
  Login::SyncAllDatas = 0;
  Login::SyncForceLastDeviceId = 0;
  Login::SetSyncLastTime("");
  Login::SyncChoiceOpen.Delete();
  DataSyncUtils::ForgetAcknowledged();
}

void APIServerManager::CheckSendFriendDataToServer() {
  if (Login::SyncLoginType != Login::kLoginByFacebook) return;
  // Read again at every login: the ids kept from an earlier one miss whoever joined the network
  // since, and once the server has answered them there are none left to send.
  if (Facebook().IsLoggedIn()) {
    friendsRead = true;
    sendFetchedFriends = true;
    return FetchFriends();
  }
  if (Login::FetchFBFriendData == 1 && !Login::FBFriendData.Get().empty()) {
    SendAPIFacebookFriendAdd();
  }
}

void APIServerManager::ReadFriendsAtStart() {
  if (!friendsRead) CheckSendFriendDataToServer();
}

void APIServerManager::FetchFriends() {
  // The run under way started from the first page as well; two at once would list each friend
  // twice.
  if (fetchingFriends) return;
  fetchingFriends = true;
  Facebook().ClearFriendDatas();
  Facebook().GetAllFBFriend(
      "", Weak([this] {
        fetchingFriends = false;
        Login::FBFriendData = Facebook().FBFriendListToJson();
        Login::FetchFBFriendData = 1;
        if (std::exchange(sendFetchedFriends, false) && !Login::FBFriendData.Get().empty())
          SendAPIFacebookFriendAdd();
      }));
}

void APIServerManager::SendAPIFacebookFriendAdd() {
  APIFriendFaceBookAdd request;
  request.AddField("friend_fb_ids", Login::FBFriendData.Get());
  SendPostAPI(request, Weak([this](APIResultBase& reply) {
                if (reply.IsSucessRequest()) SendAPIGetAllFriend();
              }),
              [](int64_t, const std::string& error) { Log::Info("msg {}", error); });
}

void APIServerManager::SendAPIGetAllFriend() {
  APIUserInfoGetListFB request;
  request.AddField("user_ids", Login::FBFriendData.Get());
  SendPostAPI(
      request,
      [](APIResultBase& reply) {
        auto* friends = dynamic_cast<APIUserInfoGetListFBResult*>(&reply);
        if (friends && friends->IsSucessRequest()) TakeFriends(*friends);
      },
      [](int64_t, const std::string& error) { Log::Info("msg friend_fb_ids {}", error); });
}

void APIServerManager::GetCountry() { StartRoutine(LookUpCountry()); }

namespace {

/// What a look-up answered. A reply without the two names ends it, keeping what came before.
void ReadCountry(const std::string& body) {
  try {
    const Json reply = Json::Parse(body);
    const std::string code = reply.Find("countryCode") ? reply["countryCode"].AsString()
                                                       : throw JsonError{"no countryCode"};
    if (!code.empty()) Prefs::SetString("PLAYER_COUNTRY", code);
    const std::string country =
        reply.Find("country") ? reply["country"].AsString() : throw JsonError{"no country"};
    if (!country.empty()) {
      GameSetting::COUNTRY_NAME = country;
      Prefs::SetString("country", country);
    }
  } catch (const std::exception& error) {
    Log::Error("OnGetPlayerCountry Exception {}", error.what());
  }
}

}  // namespace

Routine APIServerManager::LookUpCountry() {
  // A country is a few dozen bytes; a longer answer is refused unread rather than parsed in a
  // frame, as megabytes of it would stop the frames for a second.
  constexpr uint64_t kMostCountryBytes = 64 << 10;
  // The public service first; the game server answers for it when it cannot be reached.
  const std::string service = Settings::Get("GeoIpUrl");
  if (!service.empty()) {
    const Http::Request lookup = Http::Get(service + "/json?fields=status,country,city,countryCode",
                                           {.mostBytes = kMostCountryBytes});
    co_await Until([&] { return lookup.IsDone(); });
    if (lookup.Result().error.empty()) co_return ReadCountry(lookup.Result().body);
  }
  const Http::Request fallback =
      Http::Post(ServerUrl::Api() + "country", {}, {.mostBytes = kMostCountryBytes});
  co_await Until([&] { return fallback.IsDone(); });
  if (fallback.Result().error.empty()) ReadCountry(fallback.Result().body);
}

}  // namespace game
