#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "engine/time/DateTime.h"
#include "game/data/SocialRecords.h"
#include "game/online/APIBase.h"

/// The reply records of the game server's protocols. Each reads the envelope first and then its
/// own members out of "data"; a member that is missing keeps its default.
namespace game {

/// Both logins.
class APILoginResult final : public APIResultBase {
 public:
  APILoginResult();
  APILoginResult& Parse(std::string_view json) override;

  int userId = 0;
  std::string fullName;
  std::string allDatas;  ///< The server's save: storage key to that store's JSON text.
  int needPull = 0;
  int needForcePush = 0;
  int showChoicePopup = 0;
  std::string syncLastTime;
  int needCreateNewDeviceId = 0;
  int firstLoginCloud = 0;
  int reloginAsNew = 0;
  int avatar_id = 0;
  std::string avatar_url;
  engine::DateTime serverTime;  ///< The local time of the reply when the server sent none.
  std::string ref_code;
  std::string start_version;
  int avatar_frame = 0;
  /// How often the server wrote each of the account's stores; a server of before it told none.
  std::optional<engine::Json> storeVersions;
};

class APIPushDataResult final : public APIResultBase {
 public:
  APIPushDataResult& Parse(std::string_view json) override;

  int showChoicePopup = 0;
  int needReLogin = 0;
  std::string allDatas;
  std::string fullName;
  int avatarId = 0;
  std::string lastTimeSync;                   ///< When the server took this push.
  std::optional<engine::Json> storeVersions;  ///< As the login's.
  std::string refusedStore;  ///< Of a refusal: the store that the server would not take.
};

class APIHasMailResult final : public APIResultBase {
 public:
  APIHasMailResult& Parse(std::string_view json) override;
  int mailCount = 0;
};

class APIGetListEmailResult final : public APIResultBase {
 public:
  APIGetListEmailResult& Parse(std::string_view json) override;
  std::vector<EmailData> datas;
};

/// "team_info" and "mem" come as JSON texts that hold the record and the list.
class APITeamMeResult final : public APIResultBase {
 public:
  APITeamMeResult& Parse(std::string_view json) override;
  std::optional<TeamData> teamDatas;
  std::optional<std::vector<MemberData>> memberDatas;
};

/// As the team-me reply, except that a text of "{}" stands for none.
class APITeamGetInfoResult final : public APIResultBase {
 public:
  APITeamGetInfoResult& Parse(std::string_view json) override;
  std::optional<TeamData> teamDatas;
  std::optional<std::vector<MemberData>> memberDatas;
};

/// "data" maps a team id to the JSON text of its record.
class APITeamInfoGetListResult final : public APIResultBase {
 public:
  /// Unlike the others, a record that cannot be read throws, so the caller's handler never runs.
  APITeamInfoGetListResult& Parse(std::string_view json) override;
  bool IsNullData() const { return false; }
  std::map<int, TeamData> teamDatas;
};

class APIUserInfoGetListResult final : public APIResultBase {
 public:
  APIUserInfoGetListResult& Parse(std::string_view json) override;
  bool IsNullData() const { return false; }
  std::map<int, MemberData> memberData;
};

/// The friends who play, by the key the server gives each.
class APIUserInfoGetListFBResult final : public APIResultBase {
 public:
  APIUserInfoGetListFBResult& Parse(std::string_view json) override;
  bool IsNullData() const { return false; }
  std::map<std::string, InfoFriends> userInfoList;
};

/// A list of teams out of the "data" array.
template <class Tag>
class TeamListResult final : public APIResultBase {
 public:
  TeamListResult& Parse(std::string_view json) override;
  std::vector<TeamData> teamDatas;
};

using APITeamOfferJoinResult = TeamListResult<struct OfferJoin>;
using APITeamSearchResult = TeamListResult<struct Search>;
using APITeamTopGlobalResult = TeamListResult<struct TopGlobal>;
using APITeamTopCountryResult = TeamListResult<struct TopCountry>;

/// The replies that carry nothing but the envelope.
template <class Tag>
class EnvelopeResult final : public APIResultBase {};

using APICreateTeamResult = EnvelopeResult<struct CreateTeam>;
using APITeamEditResult = EnvelopeResult<struct TeamEdit>;
using APITeamJoinResult = EnvelopeResult<struct TeamJoin>;
using APITeamLeaveResult = EnvelopeResult<struct TeamLeave>;
using APITeamCancelResult = EnvelopeResult<struct TeamCancel>;
using APITeamRequestAcceptResult = EnvelopeResult<struct RequestAccept>;
using APITeamRequestRejectResult = EnvelopeResult<struct RequestReject>;
using APIEmailReadResult = EnvelopeResult<struct EmailRead>;
using APIUserClaimGiftResult = EnvelopeResult<struct ClaimGift>;
using APIUserChangeProfileResult = EnvelopeResult<struct ChangeProfile>;
using APIGetDataUserResult = EnvelopeResult<struct GetDataUser>;

/// A server account in brief. No protocol fills it.
struct APIUserDataModel {
  APIUserDataModel() = default;
  APIUserDataModel(int coin, int gem, int heart, std::string max_level, std::string curr_level,
                   std::string type_user);
  APIUserDataModel(int coin, int gem, int heart, std::string max_level, std::string curr_level,
                   std::string type_user, std::string email, std::string birthday,
                   std::string address, std::string last_client_info,
                   std::string time_last_updated);

  /// `upgrade_list` read afresh; empty, with the reason logged, when it cannot be.
  std::map<std::string, int> UpgradeListDict() const;
  /// `levelStarPassed` read afresh; on an error, what was read before it.
  std::vector<int> ListLevelStarPassed() const;

  std::string ForceSyncServerData;
  int ForceSyncDeleteOldKey = 0;
  std::string fb_id, username, avatar_url, fullname;
  int coin = 0, gem = 0, heart = 0;
  std::string max_level, curr_level, type_user, email, birthday, address, last_client_info,
      time_last_updated, items, chars, levelStarPassed, heartTimeBar, upgrade_list;
};

}  // namespace game
