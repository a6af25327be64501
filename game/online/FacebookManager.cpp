/*
 * Passes sign-in, profile, friend and invitation requests to the platform's social network and
 * hands the replies back through callbacks. Friends are gathered page by page: each reply asks for
 * the next page until the run ends, and then everyone waiting is called. Pages are appended to one
 * list, so a caller that wants a fresh list clears it first. The component at the end owns the
 * manager in use, starts it, and empties its friend list at logout.
 */
#include "game/online/FacebookManager.h"

#include "engine/base/Log.h"
#include "engine/storage/Files.h"
#include "engine/storage/Json.h"
#include "engine/storage/Prefs.h"
#include "game/data/sync/DataLoginUtils.h"
#include "game/online/EventManager.h"
#include "game/online/ServerUrl.h"

namespace game {

using namespace engine;

namespace {

constexpr char kFriendCountKey[] = "fb_friends_count";

platform::SocialNetwork& Network() { return platform::Social(); }

}  // namespace

std::string FacebookManager::PictureAddress(std::string_view facebookId) {
  return fmt::format("{}/{}/picture?type=square&height=256&width=256", ServerUrl::Graph(),
                     facebookId);
}

void FacebookManager::Init() {
  const auto activate = [] {
    // This also runs as the callback of `Init`, and being called is not taken as proof that the
    // network is ready.
    if (!Network().IsInitialized()) return;
    Network().ActivateApp();
    Network().SetAutoLogAppEventsEnabled(false);
  };
  if (Network().IsInitialized()) return activate();
  Network().Init(activate);
}

bool FacebookManager::IsLoggedIn() const { return Network().IsLoggedIn(); }

// The result is passed on whatever the outcome, so the callback has to find out for itself whether
// the player signed in.
void FacebookManager::OnSignIn(std::function<void(const platform::LoginResult&)> callBack) {
  Network().LogInWithReadPermissions(LOGIN_PERMISSION,
                                     [callBack = std::move(callBack)](const auto& result) {
                                       if (callBack) callBack(result);
                                     });
}

void FacebookManager::OnSignOut() { Network().LogOut(); }

// A reply without a dictionary arrives as an empty `Json`, so the callback checks the error and
// the fields before it reads them.
void FacebookManager::OnGetFBInfo(OnProfile callBack) {
  Network().API(API_GET_FB_INFO, platform::HttpMethod::GET,
                [callBack = std::move(callBack)](const platform::GraphResult& result) {
                  if (callBack) callBack(result.resultDictionary.value_or(Json{}), result.error);
                });
}

// The cursor fills the `{}` of the address: "abc" ends it in `after=abc`, and an empty one asks
// for the first page. No error is passed on; a reply without a dictionary is just a page without
// "data".
void FacebookManager::OnGetFBFriend(const std::string& nextPage, OnPage callBack) {
  Network().API(fmt::format(fmt::runtime(API_GET_FB_FRIENDS), nextPage), platform::HttpMethod::GET,
                [callBack = std::move(callBack)](const platform::GraphResult& result) {
                  if (callBack) callBack(result.resultDictionary.value_or(Json{}));
                });
}

// The stored count is reset along with the list, since `GetFBFriendCount` reads only the count.
void FacebookManager::ClearFriendDatas() {
  fbFriendDatas.clear();
  Prefs::SetInt(kFriendCountKey, 0);
}

void FacebookManager::GetAllFBFriend(const std::string& nextPage, std::function<void()> onFinish) {
  // Queued before the check, so that a caller who joins a run under way is also told of its end.
  // The cursor of such a caller is not used.
  if (onFinish) onPagingEnd.push_back(std::move(onFinish));
  if (paging) return;
  paging = true;
  NextPage(nextPage);
}

void FacebookManager::NextPage(const std::string& cursor) {
  OnGetFBFriend(cursor, [this](const Json& page) {
    // A page without "data" ends the run, which keeps the friends gathered so far and still calls
    // those waiting.
    if (!page.Has("data")) return EndPaging();
    const std::string next = page["paging"]["cursors"]["after"].Text();
    if (page["data"].Dump() != "[]") {
      try {
        for (const Json& entry : page["data"].AsArray()) {
          fbFriendDatas.push_back({entry["id"].Text(), entry["name"].Text()});
        }
      } catch (const std::exception& error) {
        Log::Error("The friend list cannot be read: {}", error.what());
        return EndPaging();
      }
      Prefs::SetInt(kFriendCountKey, static_cast<int>(fbFriendDatas.size()));
      // The limit is tested between pages and a page is never cut: 490 friends and a page of 25
      // make 515, and only then does the run stop. The `return` matters, as falling through would
      // end the run while a page is still due.
      if (std::ssize(fbFriendDatas) < kMostFriends && !next.empty()) return NextPage(next);
    }
    EndPaging();
  });
}

// The flag is cleared and the queue taken out before anyone is called. A callback may then ask for
// the friends again: it starts a new run with its own queue, instead of joining the finished one
// or growing the list being walked.
void FacebookManager::EndPaging() {
  paging = false;
  for (const auto& onFinish : std::exchange(onPagingEnd, {})) onFinish();
}

int FacebookManager::GetFBFriendCount() const { return Prefs::GetInt(kFriendCountKey, 0); }

std::string FacebookManager::GetSavePath() const {
  return (Files::DataFolder() / "user_datas").string();
}

std::string FacebookManager::FBFriendListToJson() const {
  // Gives "" rather than "[]", because the login tests this text for emptiness to decide whether
  // there are friends to send.
  if (fbFriendDatas.empty()) return "";
  Json ids = Json::Array{};
  for (const FBFriendData& friendData : fbFriendDatas) ids.Add(friendData.id);
  return ids.Dump();
}

void FacebookManager::GetAppRequestsData(
    std::function<void(const platform::GraphResult&)> callBack) {
  Network().API("/me/apprequests?limit=1000", platform::HttpMethod::GET, std::move(callBack));
}

// Both branches end in `GetInvitableFriendsCallback`; a player who is not signed in goes through
// the login first.
void FacebookManager::Invite() {
  if (!IsLoggedIn()) {
    Network().LogInWithReadPermissions({"public_profile", "email", "user_friends"},
                                       [this](const auto& result) { GetInvitableFriend(result); });
    return;
  }
  Network().API("/me/invitable_friends", platform::HttpMethod::GET,
                [this](const auto& result) { GetInvitableFriendsCallback(result); });
}

void FacebookManager::GetInvitableFriend(const platform::LoginResult& result) {
  Log::Info("fb return and excu AuthCallback");
  if (!result.error.empty()) return Log::Info("{}", result.error);
  // A login can come back without an error and still leave nobody signed in, for instance when the
  // player cancels it.
  if (!IsLoggedIn()) return Log::Info("fb not logined");
  Network().API("/me/invitable_friends", platform::HttpMethod::GET,
                [this](const auto& graph) { GetInvitableFriendsCallback(graph); });
}

void FacebookManager::GetInvitableFriendsCallback(const platform::GraphResult& result) {
  const Json& friends = result.resultDictionary.value_or(Json{})["data"];
  Log::Info("Found friends on FB, _friendCount ... {}", friends.Size());
  std::vector<std::string> ids;
  for (size_t i = 0; i < friends.Size(); ++i) ids.push_back(friends[i]["id"].Text());
  // With nobody to invite, no request is opened.
  if (ids.empty()) return;
  Network().AppRequest("Come and cook with me in Mellowbrook!", ids, "", "Invite Friends",
                       [](const platform::GraphResult& sent) {
                         if (sent.error.empty() && !sent.cancelled) {
                           Log::Error("AppInviteCallback: {}", sent.rawResult);
                         }
                       });
}

REGISTER_COMPONENT(SocialPlatformManager);

// Callers get a reference in either case and need no null check. The spare has a friend list of
// its own, so what is put there does not reach the holder's.
FacebookManager& SocialPlatformManager::Facebook() {
  static FacebookManager spare;  // Once the run is quitting there is no holder.
  const Ref<SocialPlatformManager> holder = Instance();
  return holder ? holder->facebookManager : spare;
}

void SocialPlatformManager::OnCreated() {
  // Set before `Init`, so that the network has its addresses when it starts. They are given as
  // functions, which lets them be worked out when asked for.
  platform::SetSocialAddresses([] { return ServerUrl::Server() + "/social"; }, &ServerUrl::Graph,
                               &DataLoginUtils::GetDeviceID);
  facebookManager.Init();
  EventManager::Get().onLogoutEvent.Add(this, &SocialPlatformManager::OnLogOutEvent);
}

void SocialPlatformManager::OnDestroyed() {
  // The event keeps a bare pointer to this object, so a logout raised after its destruction would
  // otherwise call into freed memory.
  EventManager::Get().onLogoutEvent.Remove(this, &SocialPlatformManager::OnLogOutEvent);
}

// Keeps one account's friends from being counted or sent for the next. Signing out of the network
// itself is left to `DoLogOut`.
void SocialPlatformManager::OnLogOutEvent() { facebookManager.ClearFriendDatas(); }

}  // namespace game
