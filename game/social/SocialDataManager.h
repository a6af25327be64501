#pragma once

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "game/core/Singletons.h"
#include "game/social/SocialRecords.h"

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

  /// Sends the player's profile to the server and keeps it once the server took it.
  static void ChangeProfile(int avatarId, const std::string& fullName,
                            const std::string& avatarUrl);
  /// Loads these teams into the cache.
  static void GetTeamDataList(const std::vector<int>& teamIds);

 private:
  void OnCreated() override;
  void OnDestroyed() override;
  void OnAfterLogin(bool result, bool loginCloud);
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
