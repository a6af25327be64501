#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "game/core/Singletons.h"
#include "platform/social/SocialNetwork.h"

namespace game {

/// One friend as the social network's friend list gives them.
struct FBFriendData {
  std::string id;
  std::string name;
};

/// The thin layer between the login and the social network: sign-in, the player's profile, and
/// the friend list paged up to a limit.
class FacebookManager {
 public:
  using OnProfile = std::function<void(const engine::Json& profile, const std::string& error)>;
  using OnPage = std::function<void(const engine::Json& page)>;

  static constexpr std::string_view API_GET_FB_INFO =
      "me?fields=name,id,picture.height(256), friends";
  static constexpr std::string_view API_GET_FB_FRIENDS = "me/friends?field=email,id,name&after={}";
  /// A run stops asking for pages once it holds this many friends.
  static constexpr int kMostFriends = 500;

  /// The address of a player's picture, as the login stores it.
  static std::string PictureAddress(std::string_view facebookId);

  const std::vector<std::string> LOGIN_PERMISSION = {"public_profile", "user_friends"};
  std::vector<FBFriendData> fbFriendDatas;

  void Init();
  bool IsLoggedIn() const;
  void OnSignIn(std::function<void(const platform::LoginResult&)> callBack);
  void OnSignOut();
  void OnGetFBInfo(OnProfile callBack);
  void OnGetFBFriend(const std::string& nextPage, OnPage callBack);
  void ClearFriendDatas();
  /// Pages through the friends and calls `onFinish` once at the end. A run asked for while one is
  /// under way joins it: the list would otherwise take every page twice.
  void GetAllFBFriend(const std::string& nextPage, std::function<void()> onFinish);
  int GetFBFriendCount() const;
  std::string GetSavePath() const;
  /// Empty without friends; otherwise their ids, such as ["11","12"].
  std::string FBFriendListToJson() const;
  void GetAppRequestsData(std::function<void(const platform::GraphResult&)> callBack);
  void Invite();

 private:
  void NextPage(const std::string& cursor);
  void EndPaging();
  void GetInvitableFriend(const platform::LoginResult& result);
  void GetInvitableFriendsCallback(const platform::GraphResult& result);

  bool paging = false;
  std::vector<std::function<void()>> onPagingEnd;
};

/// Holds the one `FacebookManager` of the run.
class SocialPlatformManager final : public Singleton<SocialPlatformManager> {
 public:
  static FacebookManager& Facebook();
  FacebookManager facebookManager;

 private:
  void OnCreated() override;
  void OnDestroyed() override;
  void OnLogOutEvent();
};

}  // namespace game
