#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "engine/scene/Ref.h"
#include "game/core/Singletons.h"
#include "game/online/APIExtensions.h"

namespace engine {
class Json;
class Node;
}  // namespace engine

namespace game {

class APILoginResult;
class ChooseDataController;
class APIPushDataResult;

/// The game's one client of the game server. Every screen sends through it; it also keeps the
/// player logged in and the save pushed.
class APIServerManager final : public Singleton<APIServerManager> {
 public:
  /// Starts the request and returns at once. Either handler may be empty.
  static void SendPostAPI(const APIBase& apiBase, OnApiSuccess onSuccess, OnApiFailed onFailed);
  static void SendPostAPI(const std::string& protocol, const PostData& data, OnApiSuccess onSuccess,
                          OnApiFailed onFailed);

  // Logging in.

  /// While off, `DoLogin` sends nothing.
  bool ENABLE = true;
  /// The login of the stored kind: by social network once the player has used it, else by device.
  void DoLogin();
  void LoginByDevice();
  /// The social-login popup's way in: signs in to the network first when needed. `onNoProfile`
  /// hears of a sign-in that failed, was given up, or gave no usable profile.
  void LoginByFacebook(std::function<void()> onNoProfile = {});
  /// Goes on with the network's profile, which holds at least "id" and "name".
  void LoginFacebookCallBack(const engine::Json& profile);
  void SendAPILoginByFacebook();
  void DoRetryLogin();
  void CancelRetryLogin() { loginRetryTimes = 0; }
  void StopDoLoginAfterSeconds();
  void DoLogOut();
  void ClearLoginDatas();
  /// A user id that another server gave, before the game was pointed at this one, names someone
  /// else here, or no one: the player logs in again.
  void ForgetAnotherServersAccount();
  /// A choice between two saves that a closed game left unanswered: the login that opened it
  /// goes again, so that the server asks again.
  bool ResumeOpenChoice();
  /// After an accepted login by the social network: reads the network's friends from the first
  /// page and sends them, so that the server answers with those who play.
  void CheckSendFriendDataToServer();
  /// A game started with the network's login kept logs in no more, so it reads its friends once
  /// here; without it the friends' lists would stay empty until the next login.
  void ReadFriendsAtStart();
  void SendAPIFacebookFriendAdd();
  void SendAPIGetAllFriend();
  void GetCountry();
  void SetUserPropertyStartVersion(const std::string&) {}

  // Pushing the save.

  void DoSyncAfterSeconds();
  void StopSyncAfterSeconds();
  void DoSyncData();
  void SendAPIPushData(bool allData, int forceLastDeviceId);
  void DoRetryPushData();
  void ResetRetryPushData();
  void CancelRetryPushData() { ResetRetryPushData(); }
  bool IsPushing() const;
  bool IsInBackOff() const { return isRetryPushData; }

  // The save choice.

  /// Lets the player choose between this device's save and `allDatas`; `callBack` completes the
  /// login that asked.
  void DoChooseData(const std::string& allDatas, const engine::Json& dataResponse,
                    std::function<void()> callBack, int userId);
  void SetChooseDataVariable() { IsChooseData = true; }
  void ResetChooseDataVariable() { IsChooseData = false; }

  int loginRetryTimes = 0;
  int pushDataRetryTimes = 0;
  bool isRetryPushData = false;
  bool IsChooseData = false;

  /// Marks the next push as a full one, or a forced one, so that only a later push of that kind
  /// can take the mark away again.
  void NeedFullPush();
  void NeedForcedPush();

 private:
  struct Push;
  void OnCreated() override;
  void OnDeviceLogin(APIResultBase& reply);
  void CompleteDeviceLogin(const APILoginResult& login);
  void SettleBegunAnew(const APILoginResult& login);
  void SettleRestored(const APILoginResult& login);
  void OnFacebookLogin(APIResultBase& reply);
  /// `sameAccount`: the login named the account that the device had before it.
  void ApplyLoginFlags(const APILoginResult& login, bool sameAccount);
  void OnPush(APIResultBase& reply, const Push& sent);
  void OnPushFailed(int64_t code);
  void OnPushRefused(const APIPushDataResult& reply, const Push& sent);
  void MarkPushedIfAcknowledged();
  /// Leaves out of the full push `stores` those that the server refused as they still are.
  void LeaveOutRefused(engine::Json& stores, Push& push) const;
  /// Reads the account's save through the login that only reads the profile, then hands it on;
  /// no push goes out meanwhile.
  void ReadServersSave(void (APIServerManager::*then)(APIResultBase&));
  /// Reads the server's copy of the stores that this device could not read, and takes it.
  void TakeServersCopy();
  /// Pushes the whole save once the server's copy is read, unless that copy holds what this save
  /// lacks: then the two are weighed first.
  void OnReadBeforeFullPush(APIResultBase& reply);
  void OnServersCopy(APIResultBase& reply);
  void WeighRestored();
  void OnRestoredWeighed(APIResultBase& reply);
  void ChooseLocal(const std::string& allDatas, int userId, const std::function<void()>& callBack,
                   const engine::Json& versions);
  void ChooseServer(const std::string& allDatas, int userId, const std::function<void()>& callBack,
                    const engine::Json& versions);
  /// Replaces this save with the server's save of `userId`, granting on it what it lacks of the
  /// payments on this one. False, with nothing changed, if it cannot be read.
  bool TakeServersSave(const std::string& allDatas, int userId);
  /// Tells of a save taken from the server, and shows it where the map would show the old one.
  static void ShowPulledSave();
  static void ReloadShownMap();
  /// Stores an id that this server gave.
  static void TakeUserId(int id);
  Routine LookUpCountry();
  /// Reads the network's friends into the identity's keys; sends them when a login asked for it.
  void FetchFriends();

  /// A push as it was when it was due, with the mark of the changes that it carries.
  struct Push {
    std::string data;
    std::string acknowledged;  ///< The server's copy once it has taken this push.
    bool full = false;
    int forceLastDeviceId = 0;
    int fullMark = 0, forcedMark = 0;
    uint64_t saved = 0;
    std::vector<std::string> carried;                  ///< Its stores.
    std::map<std::string, size_t, std::less<>> texts;  ///< Of a full push: each store's, hashed.
    bool leftOut = false;                              ///< Without a store that the server refused.
  };
  Routine PushOnceSaved(Push push);
  /// `SettleBegunAnew` once the level on screen is over.
  Routine SettleAfterLevel(APILoginResult login);
  /// `DoChooseData` once the level on screen is over and no scene is on its way in.
  Routine ChooseAfterLevel(std::string allDatas, engine::Json dataResponse,
                           std::function<void()> callBack, int userId);
  /// `DoChooseData` again if `shown` goes unanswered, with the scene under it.
  Routine ChooseAgainIfLost(Ref<ChooseDataController> shown, std::string allDatas,
                            engine::Json dataResponse, std::function<void()> callBack, int userId);

  // How many times each mark was set in this run; a push clears a mark only if none came since.
  int fullPushMark = 0;
  int forcedPushMark = 0;
  int pushesInFlight = 0;  ///< Also those that wait for the disk.
  /// The stores that the server refused, by the hash of the text that it refused: they stay out of
  /// the pushes until they change, so that the others still reach it.
  std::map<std::string, size_t, std::less<>> refusedStores;
  std::set<std::string, std::less<>> refusalsTold;  ///< Each reason is told once a run.
  bool earlierRunChecked = false;
  bool readingServersCopy = false;
  bool fetchingFriends = false;
  bool sendFetchedFriends = false;  ///< The fetch under way ends in sending what it read.
  bool friendsRead = false;         ///< This game has asked the network for its friends.
};

/// Sends with itself as the runner, for code that has no component of its own.
class APIHandler final : public Singleton<APIHandler> {
 public:
  static void SendPost(const std::string& protocol, const PostData& data, OnApiSuccess onSuccess,
                       OnApiFailed onFailed);
  static void SendPost(const APIBase& apiBase, OnApiSuccess onSuccess, OnApiFailed onFailed);
};

}  // namespace game
