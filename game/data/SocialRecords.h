#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/storage/JsonFields.h"
#include "engine/time/DateTime.h"
#include "game/core/Records.h"
#include "game/core/setting/Profiles.h"

namespace game {

// The records in which the game server describes teams, members, chat lines, mails, friends who
// play. Each reads its JSON by field name (`engine::FromJson`); a member that is missing keeps the
// default. The profile is `ChangeProfileParam`.

struct TeamData {
  /// `join_status`: the player belongs, has asked to, or neither.
  static constexpr int kMember = 0, kPending = 1, kNone = -1;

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

  int WeeklyHelp() const { return total_help_boost + total_help_heart; }

  JSON_FIELDS(id, name, avatar_id, avatar_url, type, description, member, request, score, owner_id,
              owner_name, owner_avatar_id, owner_avatar_url, total_help_boost, total_help_heart,
              join_status, require_star)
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

  JSON_FIELDS(id, name, star, avatar_id, avatar_url, leader, boost_point, heart_point, score,
              team_id, avatar_frame, username, rank)
};

struct MessageData {
  /// `request_type`.
  enum Kind {
    kChat = -1,
    kAskHeart = 0,
    kAskBoost = 1,
    kJoined = 2,
    kLeft = 4,
    kJoinRequest = 5,
    kJoinedByRequest = 6,
    kRemoved = 7,
    kAnswered = 8,
  };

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

  /// Both a sticker and its set are named; a line otherwise.
  bool IsSticker() const { return request_type == kChat && sticker_id != 0 && sticker_cate != 0; }
  /// The helpers' ids as texts; none for an empty or unreadable list.
  std::vector<std::string> ParseAcceptedUsers() const;
  /// The earliest time for an absent or unreadable text.
  engine::DateTime GetExpiredTime() const;
  engine::DateTime GetExpiredTimeRequest() const;

  JSON_FIELDS(msg, user_id, fullname, avatar_id, avatar_url, request_id, object_type, request_type,
              request_number, accepted_number, time_request, time_expired, accepted_users,
              msg_error, sticker_id, sticker_cate, avatar_frame)

  // What the two times read as, once read: a record that the server changes arrives as a new one.
  // Left public so that the record stays an aggregate.
  mutable std::optional<engine::DateTime> timeExpired, timeRequest;
};

/// A place's progress that an operator's mail sets.
struct ResData {
  int id = 0, level = 0, coin = 0, total_stars = 0, lvl_stage = 0, unlock_state = 0, key = 0;
  JSON_FIELDS(id, level, coin, total_stars, lvl_stage, unlock_state, key)
};

enum class EMAIL_TYPE { NORMAL, GIFT, IMPORTANT, FORCESET, FORCESET_NO_CONFIRM };

struct EmailData {
  int id = 0;
  std::string title;
  std::string content;
  std::string time_send;
  std::string sent_by;
  std::string expire_time;
  int email_type = 0;
  int is_read = 0;
  std::string gift;  ///< JSON as text; empty for a mail without a gift.
  std::string tracking_location;

  bool IsForceSet() const;
  /// None for a gift that does not read.
  std::optional<std::vector<GameRewardItem>> ParseRewards() const;
  std::optional<std::vector<ResData>> ParseResDatas() const;
  /// `returnValue` unchanged if `expire_time` does not read.
  void TryParseExpireTime(engine::DateTime& returnValue) const;

  JSON_FIELDS(id, title, content, time_send, sent_by, expire_time, email_type, is_read, gift,
              tracking_location)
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

  JSON_FIELDS(id, name, star, level, team_id, username, avatar_id, avatar_url, login_type)
};

}  // namespace game
