#pragma once

#include <optional>
#include <string>

namespace engine {
class Json;
}

namespace game {

// The records in which the game server describes teams, members, chat lines, mails, friends who
// play and profiles. Each reads its JSON by field name; a member that is missing keeps the default.

struct TeamData {
  int id = 0;  ///< 0 for no team.
  std::string name;
  int avatar_id = 0;  ///< The team badge.
  std::string avatar_url;
  int type = 0;  ///< 0 public; anything else is private.
  std::string description;
  int member = 0;
  int request = 0;
  int score = 0;
  int owner_id = 0;
  std::string owner_name;
  int owner_avatar_id = 0;
  std::string owner_avatar_url;
  int total_help_boost = 0;
  int total_help_heart = 0;
  int join_status = -1;  ///< The asking player's relation: 0 member, 1 waiting, -1 none.
  int require_star = 0;

  static TeamData FromJson(const engine::Json& json);
};

struct MemberData {
  int id = 0;
  std::string name;
  int star = 0;
  int avatar_id = 0;
  std::string avatar_url;
  int leader = 0;
  int boost_point = 0;
  int heart_point = 0;
  int score = 0;
  int team_id = 0;
  int avatar_frame = 0;
  std::string username;
  int rank = 0;

  static MemberData FromJson(const engine::Json& json);
};

struct MessageData {
  std::string msg;
  int user_id = 0;
  std::string fullname;
  int avatar_id = 0;
  std::string avatar_url;
  int request_id = 0;
  int object_type = 0;
  int request_type = 0;
  int request_number = 0;
  int accepted_number = 0;
  std::string time_request;
  std::string time_expired;
  std::string accepted_users;  ///< A JSON array of the helpers' ids, as text.
  int msg_error = 0;           ///< 1 when this player's help was refused; never sent.
  int sticker_id = 0;
  int sticker_cate = 0;
  int avatar_frame = 0;

  static MessageData FromJson(const engine::Json& json);
};

struct EmailData {
  int id = 0;
  std::string title;
  std::string content;
  std::string time_send;
  std::string sent_by;
  std::string expire_time;
  int email_type = 0;
  int is_read = 0;
  std::optional<std::string> gift;  ///< JSON as text; none for a mail without a gift.
  std::string tracking_location;

  static EmailData FromJson(const engine::Json& json);
};

/// A Facebook friend who plays, as the game server knows them.
struct InfoFriends {
  int id = 0;
  std::string name;
  int star = 0;
  std::string level;
  int team_id = 0;
  std::string username;  ///< Their Facebook id.
  int avatar_id = 0;
  std::string avatar_url;
  int login_type = -1;

  static InfoFriends FromJson(const engine::Json& json);
};

/// A player's profile, as the login reply carries it and the profile change sends it.
struct ChangeProfileParam {
  int avatar_id = 0;
  std::string avatar_url;
  std::string fullname;
  int avatar_frame = 0;

  static ChangeProfileParam FromJson(const engine::Json& json);
  std::string ToJson() const;
};

}  // namespace game
