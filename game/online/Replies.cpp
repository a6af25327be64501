/*
 * Turns the text of a server reply into the record that belongs to its protocol, and unpacks two
 * JSON texts of an account record. APIResultBase::_Parse picks an empty record from a table by
 * protocol name and calls its virtual Parse. Each Parse defined here runs APIResultBase::Parse
 * first, because the later steps read dataResponse or dataJArray, then copies its own members out
 * of them. How a bad member is treated differs by reply: logged with the earlier members kept,
 * ended silently, or thrown to the caller.
 */
#include "game/online/Replies.h"

#include <functional>
#include <memory>
#include <string_view>
#include <utility>

#include "engine/base/Log.h"
#include "engine/storage/Json.h"
#include "engine/storage/JsonRecord.h"
#include "engine/time/WallClock.h"

namespace game {

using namespace engine;

namespace {

// A null member counts as 0 and never reaches AsInt. Other values pass through unchanged, so this
// also reads ids such as "user_id", not only 0 and 1.
int Flag(const Json& data, std::string_view name) {
  return data[name].IsNull() ? 0 : data[name].AsInt();
}
std::string Text(const Json& data, std::string_view name) { return data[name].Text(); }

/// Reads the typed members of a reply, so that an error keeps what came before it.
template <class Read>
void ReadMembers(const std::optional<Json>& container, std::string_view protocol, Read read) {
  // A reply without this container is not an error here: nothing is logged and the members keep
  // their defaults.
  if (!container) return;
  // The order of reads inside `read` decides what survives. If "avatar_id" of a login throws,
  // userId up to reloginAsNew stay set, while avatar_url and all after it keep their defaults.
  try {
    read(*container);
  } catch (const std::exception& error) {
    Log::Error("The reply to {} is not as expected: {}", protocol, error.what());
  }
}

/// A JSON text that holds a record; "{}" is none when `emptyIsNone`.
template <class Record>
std::optional<Record> RecordIn(const Json& text, bool emptyIsNone) {
  if (text.IsNull()) return std::nullopt;
  const std::string& json = text.AsString();  // A nested object is the wrong type.
  // With the flag off, "{}" goes on to FromJson like any other record.
  if (emptyIsNone && json == "{}") return std::nullopt;
  return FromJson<Record>(Json::Parse(json));
}

// An empty list "[]" gives an engaged optional holding no members, which differs from nullopt for
// a null text. The list is built in a local, so a member that throws leaves the reply's
// memberDatas unset rather than half filled.
std::optional<std::vector<MemberData>> MembersIn(const Json& text, bool emptyIsNone) {
  if (text.IsNull()) return std::nullopt;
  const std::string& json = text.AsString();
  if (emptyIsNone && json == "{}") return std::nullopt;
  std::vector<MemberData> members;
  // The parsed value has a name so that it outlives the loop; before C++23 a temporary inside the
  // range expression would be destroyed before the first member is read.
  const Json list = Json::Parse(json);
  for (const Json& member : list.AsArray()) members.push_back(FromJson<MemberData>(member));
  return members;
}

// Works on any reply with dataResponse, teamDatas and memberDatas, since the two team replies
// share no closer base. The team is read first: if it throws, "mem" is not read either and both
// stay unset.
template <class Team>
void ReadTeamReply(Team& reply, std::string_view protocol, bool emptyIsNone) {
  ReadMembers(reply.dataResponse, protocol, [&](const Json& data) {
    reply.teamDatas = RecordIn<TeamData>(data["team_info"], emptyIsNone);
    reply.memberDatas = MembersIn(data["mem"], emptyIsNone);
  });
}

/// A map of id to a record's JSON text; stops quietly at the first that cannot be read.
template <class Key, class Record>
void ReadMapQuietly(const std::optional<Json>& data, std::map<Key, Record>& into) {
  if (!data) return;
  try {
    for (const auto& [key, text] : data->AsObject()) {
      // A record may come as a JSON text or as a nested value; both end up as a Json. A null one
      // is skipped without ending the loop.
      const Json record = text.IsString() ? Json::Parse(text.AsString()) : text;
      if (record.IsNull()) continue;
      if constexpr (std::is_same_v<Key, int>) {
        // The key "12" becomes 12. A key that does not start with a number makes std::stoi throw,
        // which ends the whole loop; entries already inserted stay.
        into.insert_or_assign(std::stoi(key), FromJson<Record>(record));
      } else {
        into.insert_or_assign(key, FromJson<Record>(record));
      }
    }
  } catch (const std::exception&) {
  }
}

}  // namespace

// Set before any parsing, so serverTime holds a usable time even when the login carries no data or
// its read stops early.
APILoginResult::APILoginResult() : serverTime{WallClock::Now()} {}

APILoginResult& APILoginResult::Parse(std::string_view json) {
  APIResultBase::Parse(json);
  ReadMembers(dataResponse, "a login", [&](const Json& data) {
    userId = Flag(data, "user_id");
    fullName = Text(data, "fullname");
    allDatas = Text(data, "all_data");
    needPull = Flag(data, "need_pull");
    needForcePush = Flag(data, "need_force_push");
    showChoicePopup = Flag(data, "show_choice_popup");
    syncLastTime = Text(data, "sync_last_time");
    needCreateNewDeviceId = Flag(data, "need_create_new_device");
    firstLoginCloud = Flag(data, "is_first_login_cloud");
    reloginAsNew = Flag(data, "relogin_cloud_as_new");
    avatar_id = Flag(data, "avatar_id");
    avatar_url = Text(data, "avatar_url");
    // Assigned only when the text parses as a time; otherwise the constructor's local time stands.
    if (auto time = DateTime::Parse(Text(data, "server_time"))) serverTime = *time;
    ref_code = Text(data, "ref_code");
    start_version = Text(data, "start_version");
    avatar_frame = Flag(data, "avatar_frame");
    // Only an object is kept, so for any other value storeVersions stays nullopt instead of
    // holding a null Json.
    if (data["store_versions"].IsObject()) storeVersions = data["store_versions"];
  });
  return *this;
}

APIPushDataResult& APIPushDataResult::Parse(std::string_view json) {
  APIResultBase::Parse(json);
  ReadMembers(dataResponse, "a push", [&](const Json& data) {
    showChoicePopup = Flag(data, "show_choice_popup");
    needReLogin = Flag(data, "need_relogin");
    allDatas = Text(data, "all_data");
    fullName = Text(data, "fullname");
    avatarId = Flag(data, "avatar_id");
    lastTimeSync = Text(data, "last_time_sync");
    if (data["store_versions"].IsObject()) storeVersions = data["store_versions"];
    refusedStore = Text(data, "store");
  });
  return *this;
}

APIHasMailResult& APIHasMailResult::Parse(std::string_view json) {
  APIResultBase::Parse(json);
  ReadMembers(dataResponse, "the mail check",
              [&](const Json& data) { mailCount = Flag(data, "has_email"); });
  return *this;
}

APIGetListEmailResult& APIGetListEmailResult::Parse(std::string_view json) {
  APIResultBase::Parse(json);
  // The mailbox is an array, hence dataJArray rather than dataResponse. Mails are appended one by
  // one, so those before an unreadable one are kept.
  ReadMembers(dataJArray, "the mailbox", [&](const Json& list) {
    for (const Json& mail : list.AsArray()) datas.push_back(FromJson<EmailData>(mail));
  });
  return *this;
}

APITeamMeResult& APITeamMeResult::Parse(std::string_view json) {
  APIResultBase::Parse(json);
  ReadTeamReply(*this, "team_me", false);
  return *this;
}

APITeamGetInfoResult& APITeamGetInfoResult::Parse(std::string_view json) {
  APIResultBase::Parse(json);
  ReadTeamReply(*this, "team_get_info", true);
  return *this;
}

APITeamInfoGetListResult& APITeamInfoGetListResult::Parse(std::string_view json) {
  APIResultBase::Parse(json);
  // Read without ReadMembers, so an exception from here leaves through _Parse, and no reply is
  // returned.
  if (!dataResponse) return *this;
  for (const auto& [key, text] : dataResponse->AsObject()) {
    const Json record = text.IsString() ? Json::Parse(text.AsString()) : text;
    // Anything that is not an object, such as null or a number, is passed over; only an object
    // that fails to convert throws.
    if (!record.IsObject()) continue;
    teamDatas.insert_or_assign(std::stoi(key), FromJson<TeamData>(record));
  }
  return *this;
}

APIUserInfoGetListResult& APIUserInfoGetListResult::Parse(std::string_view json) {
  APIResultBase::Parse(json);
  ReadMapQuietly(dataResponse, memberData);
  return *this;
}

APIUserInfoGetListFBResult& APIUserInfoGetListFBResult::Parse(std::string_view json) {
  APIResultBase::Parse(json);
  ReadMapQuietly(dataResponse, userInfoList);
  return *this;
}

template <class Tag>
TeamListResult<Tag>& TeamListResult<Tag>::Parse(std::string_view json) {
  APIResultBase::Parse(json);
  ReadMembers(dataJArray, "a team list", [&](const Json& list) {
    for (const Json& team : list.AsArray()) teamDatas.push_back(FromJson<TeamData>(team));
  });
  return *this;
}

// The body of Parse is visible only in this file, so each tag used in the header needs its
// instantiation here; a new team list without one would fail to link.
template class TeamListResult<OfferJoin>;
template class TeamListResult<Search>;
template class TeamListResult<TopGlobal>;
template class TeamListResult<TopCountry>;

namespace {

using MakeReply = std::function<std::unique_ptr<APIResultBase>()>;

// The table stores makers rather than records, so each reply gets a fresh object with default
// members.
template <class Reply>
MakeReply Make() {
  return [] { return std::make_unique<Reply>(); };
}

// Compares names one by one and returns a reference into a static table, valid for the rest of the
// program. The names must equal what the requests' protocol() returns. One that is not listed,
// such as "friend_get_all", gets the plain envelope record.
const std::pair<std::string_view, MakeReply>& ReplyFor(std::string_view protocol) {
  static const std::pair<std::string_view, MakeReply> kReplies[] = {
      {"user_login_by_device_id", Make<APILoginResult>()},
      {"user_login_by_cloud_username", Make<APILoginResult>()},
      {"user_sync_data", Make<APIPushDataResult>()},
      {"user_data_get_list_id", Make<APIGetDataUserResult>()},
      {"user_change_profile", Make<APIUserChangeProfileResult>()},
      {"user_info_get_list", Make<APIUserInfoGetListResult>()},
      {"user_info_get_list_facebook", Make<APIUserInfoGetListFBResult>()},
      {"email_user_get", Make<APIGetListEmailResult>()},
      {"email_user_read", Make<APIEmailReadResult>()},
      {"email_user_claim_gift", Make<APIUserClaimGiftResult>()},
      {"email_user_check_has_mail", Make<APIHasMailResult>()},
      {"team_me", Make<APITeamMeResult>()},
      {"team_get_info", Make<APITeamGetInfoResult>()},
      {"team_info_get_list", Make<APITeamInfoGetListResult>()},
      {"team_create", Make<APICreateTeamResult>()},
      {"team_edit", Make<APITeamEditResult>()},
      {"team_join", Make<APITeamJoinResult>()},
      {"team_leave", Make<APITeamLeaveResult>()},
      {"team_request_cancel", Make<APITeamCancelResult>()},
      {"team_offer_join", Make<APITeamOfferJoinResult>()},
      {"team_request_accept", Make<APITeamRequestAcceptResult>()},
      {"team_request_reject", Make<APITeamRequestRejectResult>()},
      {"team_search", Make<APITeamSearchResult>()},
      {"team_top_global", Make<APITeamTopGlobalResult>()},
      {"team_top_country", Make<APITeamTopCountryResult>()},
      {"", Make<APIResultBase>()},
  };
  for (const auto& entry : kReplies) {
    if (entry.first == protocol) return entry;
  }
  // The fallback is found by position: the "" entry must stay last, so add new protocols above it.
  return kReplies[std::size(kReplies) - 1];
}

}  // namespace

std::unique_ptr<APIResultBase> APIResultBase::_Parse(std::string_view json,
                                                     std::string_view protocol) {
  // The concrete type is chosen here and hidden behind the base pointer; the virtual Parse on the
  // next line then fills that type's members.
  std::unique_ptr<APIResultBase> reply = ReplyFor(protocol).second();
  reply->Parse(json);
  return reply;
}

APIUserDataModel::APIUserDataModel(int coin, int gem, int heart, std::string max_level,
                                   std::string curr_level, std::string type_user)
    : coin{coin},
      gem{gem},
      heart{heart},
      max_level{std::move(max_level)},
      curr_level{std::move(curr_level)},
      type_user{std::move(type_user)} {}

// A delegating constructor cannot initialize members in its list, so the other five are assigned
// in the body, with `this->` because the parameters share their names.
APIUserDataModel::APIUserDataModel(int coin, int gem, int heart, std::string max_level,
                                   std::string curr_level, std::string type_user, std::string email,
                                   std::string birthday, std::string address,
                                   std::string last_client_info, std::string time_last_updated)
    : APIUserDataModel{
          coin, gem, heart, std::move(max_level), std::move(curr_level), std::move(type_user)} {
  this->email = std::move(email);
  this->birthday = std::move(birthday);
  this->address = std::move(address);
  this->last_client_info = std::move(last_client_info);
  this->time_last_updated = std::move(time_last_updated);
}

std::map<std::string, int> APIUserDataModel::UpgradeListDict() const {
  std::map<std::string, int> upgrades;
  // An empty text means no upgrades and returns before the parser, so it logs no error.
  if (upgrade_list.empty()) return upgrades;
  try {
    const Json list = Json::Parse(upgrade_list);
    for (const auto& [name, level] : list.AsObject()) {
      upgrades[name] = level.AsInt();
    }
  } catch (const std::exception& error) {
    Log::Error("The upgrade list cannot be read: {}", error.what());
    // Drops what was read so far, so a caller never takes part of the list for the whole.
    return {};
  }
  return upgrades;
}

std::vector<int> APIUserDataModel::ListLevelStarPassed() const {
  std::vector<int> stars;
  if (levelStarPassed.empty()) return stars;
  try {
    const Json list = Json::Parse(levelStarPassed);
    // Order is kept, so "[3,1,2]" gives 3, 1, 2. If the third element throws, 3 and 1 are still
    // returned, unlike the upgrade map, which comes back empty.
    for (const Json& star : list.AsArray()) stars.push_back(star.AsInt());
  } catch (const std::exception& error) {
    Log::Error("The stars of the levels cannot be read: {}", error.what());
  }
  return stars;
}

}  // namespace game
