/*
 * Turns the game server's JSON into the social records, and a player's profile back into JSON.
 * Each FromJson starts from a record with its defaults and hands its fields by reference to a Read
 * overload, which the compiler picks by the field's declared type. The calls share no state and
 * their order does not matter, since each one looks up its own name.
 */
#include "game/social/SocialRecords.h"

#include "engine/storage/Json.h"

namespace game {
namespace {

using engine::Json;

// A JSON null counts as absent. So a team with "join_status": null stays at -1, no relation,
// instead of becoming 0, which would make the player a member.
void Read(const Json& json, std::string_view name, int& field) {
  if (const Json* value = json.Find(name); value && !value->IsNull()) field = value->AsInt();
}

void Read(const Json& json, std::string_view name, std::string& field) {
  if (const Json* value = json.Find(name); value && !value->IsNull()) field = value->Text();
}

// Keeps "no value" apart from empty text: absent or null leaves the optional empty, while any
// other value fills it, even if its text is empty.
void Read(const Json& json, std::string_view name, std::optional<std::string>& field) {
  if (const Json* value = json.Find(name); value && !value->IsNull()) field = value->Text();
}

}  // namespace

// For {"id": 7, "name": null} this gives id 7, an empty name and join_status -1.
// UISocialHandle::OnTeamData takes a team as joined only if the id is not 0 and the status is
// kMember, so a reply without either field reads as not joined.
TeamData TeamData::FromJson(const Json& json) {
  TeamData team;
  Read(json, "id", team.id);
  Read(json, "name", team.name);
  Read(json, "avatar_id", team.avatar_id);
  Read(json, "avatar_url", team.avatar_url);
  Read(json, "type", team.type);
  Read(json, "description", team.description);
  Read(json, "member", team.member);
  Read(json, "request", team.request);
  Read(json, "score", team.score);
  Read(json, "owner_id", team.owner_id);
  Read(json, "owner_name", team.owner_name);
  Read(json, "owner_avatar_id", team.owner_avatar_id);
  Read(json, "owner_avatar_url", team.owner_avatar_url);
  Read(json, "total_help_boost", team.total_help_boost);
  Read(json, "total_help_heart", team.total_help_heart);
  Read(json, "join_status", team.join_status);
  Read(json, "require_star", team.require_star);
  return team;
}

// SocialResouces::GetMemberAvatar uses avatar_id and avatar_url from here. If both are missing, id
// 0 shows no built-in avatar and the empty address starts no fetch.
MemberData MemberData::FromJson(const Json& json) {
  MemberData member;
  Read(json, "id", member.id);
  Read(json, "name", member.name);
  Read(json, "star", member.star);
  Read(json, "avatar_id", member.avatar_id);
  Read(json, "avatar_url", member.avatar_url);
  Read(json, "leader", member.leader);
  Read(json, "boost_point", member.boost_point);
  Read(json, "heart_point", member.heart_point);
  Read(json, "score", member.score);
  Read(json, "team_id", member.team_id);
  Read(json, "avatar_frame", member.avatar_frame);
  Read(json, "username", member.username);
  Read(json, "rank", member.rank);
  return member;
}

// msg_error is not read, so it is 0 in a record fresh from here, whatever the reply holds.
MessageData MessageData::FromJson(const Json& json) {
  MessageData message;
  Read(json, "msg", message.msg);
  Read(json, "user_id", message.user_id);
  Read(json, "fullname", message.fullname);
  Read(json, "avatar_id", message.avatar_id);
  Read(json, "avatar_url", message.avatar_url);
  Read(json, "request_id", message.request_id);
  Read(json, "object_type", message.object_type);
  Read(json, "request_type", message.request_type);
  Read(json, "request_number", message.request_number);
  Read(json, "accepted_number", message.accepted_number);
  Read(json, "time_request", message.time_request);
  Read(json, "time_expired", message.time_expired);
  // Stays the text of a JSON array; whoever needs the single ids has to parse it a second time.
  Read(json, "accepted_users", message.accepted_users);
  Read(json, "sticker_id", message.sticker_id);
  Read(json, "sticker_cate", message.sticker_cate);
  Read(json, "avatar_frame", message.avatar_frame);
  return message;
}

EmailData EmailData::FromJson(const Json& json) {
  EmailData mail;
  Read(json, "id", mail.id);
  Read(json, "title", mail.title);
  Read(json, "content", mail.content);
  Read(json, "time_send", mail.time_send);
  Read(json, "sent_by", mail.sent_by);
  Read(json, "expire_time", mail.expire_time);
  Read(json, "email_type", mail.email_type);
  Read(json, "is_read", mail.is_read);
  // Goes to the optional overload, so a mail without a gift can be told from one whose gift text
  // is empty. The text is not parsed here.
  Read(json, "gift", mail.gift);
  Read(json, "tracking_location", mail.tracking_location);
  return mail;
}

// level is text while star is a number. Changing a field's type in the struct also changes which
// Read it goes through. login_type stays -1 when the reply does not tell it.
InfoFriends InfoFriends::FromJson(const Json& json) {
  InfoFriends friendInfo;
  Read(json, "id", friendInfo.id);
  Read(json, "name", friendInfo.name);
  Read(json, "star", friendInfo.star);
  Read(json, "level", friendInfo.level);
  Read(json, "team_id", friendInfo.team_id);
  Read(json, "username", friendInfo.username);
  Read(json, "avatar_id", friendInfo.avatar_id);
  Read(json, "avatar_url", friendInfo.avatar_url);
  Read(json, "login_type", friendInfo.login_type);
  return friendInfo;
}

ChangeProfileParam ChangeProfileParam::FromJson(const Json& json) {
  ChangeProfileParam profile;
  Read(json, "avatar_id", profile.avatar_id);
  Read(json, "avatar_url", profile.avatar_url);
  Read(json, "fullname", profile.fullname);
  Read(json, "avatar_frame", profile.avatar_frame);
  return profile;
}

// Writes the same four names that FromJson reads, so a name changed in one must change in the
// other. Fields still at their defaults are written too: an untouched profile sends avatar_id 0,
// two empty texts and avatar_frame 0, so fill the whole record before sending it.
std::string ChangeProfileParam::ToJson() const {
  return Json{Json::Object{{"avatar_id", avatar_id},
                           {"avatar_url", avatar_url},
                           {"fullname", fullname},
                           {"avatar_frame", avatar_frame}}}
      .Dump();
}

}  // namespace game
