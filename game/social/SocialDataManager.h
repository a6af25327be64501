#pragma once

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "game/core/Singletons.h"
#include "game/data/SocialRecords.h"

namespace game {

/// Knows the player's own team, keeps it in the stored identity, and caches the teams and
/// members that other screens show.
class SocialDataManager final : public SingletonPersistent<SocialDataManager> {
 public:
  static std::map<int, TeamData>& dictTeamDatas();
  static std::map<int, MemberData>& dictMemberDatas();

  const std::optional<TeamData>& teamData() const { return team; }
  const std::optional<TeamData>& prevTeamData() const { return prevTeam; }
  /// The only way the own team changes: what it was becomes `prevTeamData`.
  void SetTeamData(std::optional<TeamData> data);
  const std::vector<MemberData>& memberDatas() const { return members; }
  bool fetchDataSucess() const { return fetched; }

  /// Asks the server for the player's team. `raiseEvent` tells the channel to change topics.
  void LoadTeamDatas(std::function<void()> callBack = {}, bool raiseEvent = true);
  void ResetData() { SetTeamData(TeamData{}); }
  bool IsJoinTeam() const { return team && team->join_status == TeamData::kMember; }
  bool IsOwner() const;
  /// Absent before the first answer.
  static const TeamData* GetMyTeamData();

  /// Sends the player's profile to the server and keeps it once the server took it; the first
  /// profile's popup then closes and the team screen opens.
  static void ChangeProfile(int avatarId, const std::string& fullName,
                            const std::string& avatarUrl);

  // The caches. A record is fetched once and kept until logout, so callers see the server's
  // changes only after the next login; nothing is fetched that is held already.

  /// Fetches the teams not cached, and posts "TEAM_DATA_LOAD" when they come. Drops the cached
  /// ids from the caller's list.
  static void GetTeamDataList(std::vector<int>& teamIds);
  /// Fetches the teams of these members that are not cached; posts at once when none is missing.
  static void CheckTeamDataExits(const std::vector<MemberData>& data);
  /// Calls back at once with a cached team, and never for one that is not.
  static void GetTeamData(int teamId, const std::function<void(const TeamData&)>& callBack);
  /// As the teams, for players by user id, posting "MEMBER_DATA_LOAD".
  static void GetMemberDataList(std::vector<int>& ids);
  static void CheckMemberDataExits(const std::vector<MemberData>& data);
  static void GetUserData(int userId, const std::function<void(const MemberData&)>& callBack);
  /// The one change the cache makes itself: the player's own record takes the stored profile.
  static void ReloadMyProfileData();

 private:
  void OnCreated() override;
  void OnDestroyed() override;
  void OnAfterLogin(bool result, bool loginCloud);
  void OnProfileChanged() { ReloadMyProfileData(); }
  /// The friends' teams join the cache, and their screen shows them.
  void OnFriends(std::vector<int>& teams);
  /// Sends the stored name and picture: the network login has just brought them, or the team
  /// screens open with a profile that the server has not taken yet.
  void SendStoredProfile();
  /// Brings the team screen and the details panel to the player's membership.
  static void ShowMembership();
  void Reload() { LoadTeamDatas(); }
  void OnAcceptOrReject(bool) { LoadTeamDatas(); }
  void OnTeamEdit();
  void OnLogout();
  void OnTeamReply(bool success, std::string_view data, bool raiseEvent);
  /// Forgets the team in the stored identity, for a player whom the server counts out of it.
  static void ForgetStoredTeam();

  std::optional<TeamData> team, prevTeam;
  std::vector<MemberData> members;
  bool fetched = false;
};

}  // namespace game
