/*
 * Reads the text fields of the server's records on demand: times, lists of ids and the JSON that a
 * mail carries as a string. Text that does not parse becomes a default, an empty list or no value.
 */
#include "game/data/SocialRecords.h"

#include "engine/storage/JsonRecord.h"
#include "game/data/TimeUtils.h"

namespace game {

using engine::DateTime;
using engine::Json;

namespace {

DateTime ReadTime(const std::string& text) {
  DateTime time{};  // The earliest time: a request without an end has ended.
  DateTimeUtils::TryParseExact(text, time);
  return time;
}

}  // namespace

std::vector<std::string> MessageData::ParseAcceptedUsers() const {
  std::vector<std::string> ids;
  const std::optional<Json> list = Json::TryParse(accepted_users);
  if (!list || !list->IsArray()) return ids;
  for (const Json& id : list->AsArray()) ids.push_back(id.Text());
  return ids;
}

DateTime MessageData::GetExpiredTime() const {
  // Parsed on the first call and kept, so a later change to `time_expired` does not alter the
  // result.
  if (!timeExpired) timeExpired = ReadTime(time_expired);
  return *timeExpired;
}

DateTime MessageData::GetExpiredTimeRequest() const {
  if (!timeRequest) timeRequest = ReadTime(time_request);
  return *timeRequest;
}

bool EmailData::IsForceSet() const {
  return email_type == static_cast<int>(EMAIL_TYPE::FORCESET) ||
         email_type == static_cast<int>(EMAIL_TYPE::FORCESET_NO_CONFIRM);
}

namespace {

template <class T>
std::optional<std::vector<T>> ReadList(const Json& list) {
  // A `JsonError` anywhere in the conversion drops the whole list, so callers do not get part of
  // one.
  try {
    return engine::FromJson<std::vector<T>>(list);
  } catch (const engine::JsonError&) {
    return std::nullopt;
  }
}

}  // namespace

std::optional<std::vector<GameRewardItem>> EmailData::ParseRewards() const {
  if (gift.empty()) return std::nullopt;
  const std::optional<Json> json = Json::TryParse(gift);
  if (!json) return std::nullopt;
  // An ordinary mail's gift is itself the list; a force-set mail's is an object that holds it
  // under "reward".
  if (!IsForceSet()) return ReadList<GameRewardItem>(*json);
  if (!json->IsObject() || !json->Has("reward")) return std::nullopt;
  return ReadList<GameRewardItem>((*json)["reward"]);
}

// The mail's type is not consulted; a gift that is a bare array is turned away by `IsObject`.
std::optional<std::vector<ResData>> EmailData::ParseResDatas() const {
  const std::optional<Json> json = Json::TryParse(gift);
  if (!json || !json->IsObject() || !json->Has("res")) return std::nullopt;
  return ReadList<ResData>((*json)["res"]);
}

// The caller's value is the fallback, so set it before the call.
void EmailData::TryParseExpireTime(DateTime& returnValue) const {
  DateTimeUtils::TryParseExact(expire_time, returnValue);
}

}  // namespace game
