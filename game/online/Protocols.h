#pragma once

#include <algorithm>
#include <cstddef>
#include <string>
#include <vector>

#include "game/data/SocialRecords.h"
#include "game/online/APIBase.h"

/// The request records of the game server's protocols, one a protocol. Each fills its form when
/// made: "device_id" first, then its own fields; the caller's fields follow.
namespace game {

/// A protocol name that can stand as a template argument.
template <size_t N>
struct ProtocolName {
  constexpr ProtocolName(const char (&name)[N]) { std::copy_n(name, N, text); }  // NOLINT
  char text[N];
};

/// A protocol whose record adds nothing of its own but, for most, the user-info fields.
template <ProtocolName Name, bool kUserInfo = true>
class PlainRequest final : public APIBase {
 public:
  PlainRequest() { InitPostData(); }
  std::string protocol() const override { return Name.text; }

 protected:
  void InitPostData() override {
    APIBase::InitPostData();
    if constexpr (kUserInfo) AddUserInfo();
  }
};

// Account and save.

class APILoginByDevice final : public APIBase {
 public:
  APILoginByDevice() { InitPostData(); }
  std::string protocol() const override { return "user_login_by_device_id"; }

 protected:
  void InitPostData() override;
};

/// Carries the social network's access token: never log its form.
class APILoginByFacebook final : public APIBase {
 public:
  APILoginByFacebook() { InitPostData(); }
  std::string protocol() const override { return "user_login_by_cloud_username"; }

 protected:
  void InitPostData() override;
};

/// One push of the save: the change log as JSON, and whether this device's save must count.
class APIPushData final : public APIBase {
 public:
  APIPushData(std::string dataSync, int forceUpdateField)
      : dataSync{std::move(dataSync)}, forceUpdate{forceUpdateField} {
    InitPostData();
  }
  std::string protocol() const override { return "user_sync_data"; }

 protected:
  void InitPostData() override;

 private:
  std::string dataSync;
  int forceUpdate;
};

class APIForceAvarID final : public APIBase {
 public:
  APIForceAvarID() { InitPostData(); }
  std::string protocol() const override { return "user_update_version"; }

 protected:
  void InitPostData() override;
};

/// The profile screen's change: the edited profile whole.
class APIChangeProfile final : public APIBase {
 public:
  explicit APIChangeProfile(ChangeProfileParam profile = {}) : profile{std::move(profile)} {
    InitPostData();
  }
  std::string protocol() const override { return "user_change_profile"; }

 protected:
  void InitPostData() override;

 private:
  ChangeProfileParam profile;
};

/// The social cache's change; the caller adds "new_profile".
using APIUserChangeProfile = PlainRequest<"user_change_profile">;
using APIUserInfoGetList = PlainRequest<"user_info_get_list">;

/// The profiles of a list of players; the caller adds "user_ids". It names no one.
class APIGetDataUser final : public APIBase {
 public:
  APIGetDataUser() { InitPostData(); }
  std::string protocol() const override { return "user_data_get_list_id"; }
  /// Compact, such as [3,12].
  static std::string ConvertListIDToJson(const std::vector<int>& ids);
};

// Friends: the caller adds the friend list.

using APIFriendFaceBookAdd = PlainRequest<"friend_add_facebook_friends">;
using APIUserInfoGetListFB = PlainRequest<"user_info_get_list_facebook">;
using APIUserGetAllFriends = PlainRequest<"friend_get_all">;

// Mail: the caller adds "email_id" where one is needed.

using APIGetListEmail = PlainRequest<"email_user_get">;
using APIEmailRead = PlainRequest<"email_user_read">;
using APIUserClaimGift = PlainRequest<"email_user_claim_gift">;
using APIHasMail = PlainRequest<"email_user_check_has_mail">;
using APIClaimForceSetSuccess = PlainRequest<"email_user_claim_force_set_success">;

class APIClaimForceSet final : public APIBase {
 public:
  APIClaimForceSet() { InitPostData(); }
  std::string protocol() const override { return "email_user_claim_force_set"; }
  void emailId(int id) { AddField("email_id", id); }

 protected:
  void InitPostData() override {
    APIBase::InitPostData();
    AddUserInfo();
  }
};

// Teams: the caller adds the team's fields.

using APITeamMe = PlainRequest<"team_me">;
using APITeamGetInfo = PlainRequest<"team_get_info">;
using APICreateTeam = PlainRequest<"team_create">;
using APITeamEdit = PlainRequest<"team_edit">;
using APITeamJoin = PlainRequest<"team_join">;
using APITeamLeave = PlainRequest<"team_leave">;
using APITeamCancel = PlainRequest<"team_request_cancel">;
using APITeamOfferJoin = PlainRequest<"team_offer_join">;
using APITeamRequestAccept = PlainRequest<"team_request_accept">;
using APITeamRequestReject = PlainRequest<"team_request_reject">;
using APITeamSearch = PlainRequest<"team_search">;
using APITeamTopGlobal = PlainRequest<"team_top_global">;
using APITeamTopCountry = PlainRequest<"team_top_country">;

/// The teams of a list of ids, a JSON array; it names no one.
class APITeamInfoGetList final : public APIBase {
 public:
  explicit APITeamInfoGetList(std::string json = "[]") : teamIds{std::move(json)} {
    InitPostData();
  }
  std::string protocol() const override { return "team_info_get_list"; }

 protected:
  void InitPostData() override {
    APIBase::InitPostData();
    AddField("team_ids", teamIds);
  }

 private:
  std::string teamIds;
};

}  // namespace game
