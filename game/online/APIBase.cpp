/*
 * Builds the form that a request posts and reads the envelope that comes back. Text and numbers
 * end up in the same ordered list of text fields, and the reply is read member by member into a
 * record that keeps whatever was read before a failure. The retry delays come from a fixed table.
 */
#include "game/online/APIBase.h"

#include <algorithm>
#include <iterator>

#include "engine/base/Log.h"
#include "game/data/sync/DataLoginUtils.h"
#include "game/online/ServerUrl.h"

namespace game {

using namespace engine;

void APIBase::AddField(std::string_view name, std::string_view value) {
  form.emplace_back(name, value);
}

void APIBase::AddField(std::string_view name, long long value) {
  // The number becomes a std::string, so this calls the text overload and not itself.
  AddField(name, std::to_string(value));
}

void APIBase::InitPostData() { AddField("device_id", DataLoginUtils::GetDeviceID()); }

void APIBase::AddUserInfo(std::string_view userName) {
  AddField("user_id", DataLoginUtils::SyncUserId());
  AddField("username", userName);
  AddField("login_type", DataLoginUtils::SyncLoginType.Get());
}

void APIBase::AddUserInfo() { AddUserInfo(DataLoginUtils::SyncUserName.Get()); }

namespace {

/// "status" may come as a number, which counts as its decimal text.
std::string TextOf(const Json& value) { return value.IsString() ? value.AsString() : value.Dump(); }

}  // namespace

APIResultBase& APIResultBase::Parse(std::string_view json) {
  try {
    const Json reply = Json::Parse(json);
    if (!reply.IsObject()) throw JsonError{"the reply is not an object"};
    // As text, a numeric 0 becomes "0" and passes `IsSucessRequest` just like the string does.
    if (const Json* value = reply.Find("status")) status = TextOf(*value);
    if (const Json* value = reply.Find("data")) {
      if (!value->IsObject() && !value->IsArray()) throw JsonError{"\"data\" is not a container"};
      // Only an object or an array gets this far, so a leading brace in the dumped text is enough
      // to tell them apart.
      data = value->Dump();
      (data.starts_with('{') ? dataResponse : dataJArray) = *value;
    }
    if (const Json* value = reply.Find("msg")) msg = value->AsString();
    if (const Json* value = reply.Find("msg_params")) {
      msg_params = value->AsString();
      // A failure in here costs only the dictionary; the fields already read stay.
      try {
        if (data.starts_with('{') && !msg_params.empty()) {
          std::map<std::string, std::string> params;
          const Json parsed = Json::Parse(msg_params);
          for (const auto& [name, text] : parsed.AsObject()) {
            params[name] = text.AsString();
          }
          // Moved in after the loop, so an exception midway leaves no half-filled dictionary.
          msg_params_dict = std::move(params);
        }
      } catch (const std::exception& error) {
        Log::Error("APIResultBase Parse {}", error.what());
      }
    }
  } catch (const std::exception& error) {
    Log::Error("The game server's reply cannot be read: {}", error.what());
  }
  return *this;
}

namespace APIConstants {

float RetryDelay(int times) {
  const int last = static_cast<int>(std::size(DEFAULT_TIME_RETRY)) - 1;
  // With four delays `last` is 3: retry 0 waits 5 seconds, retry 3 waits 14, and so does retry 9.
  return DEFAULT_TIME_RETRY[std::clamp(times, 0, last)];
}

std::string API_SOCKET_URL() { return ServerUrl::Socket(); }

}  // namespace APIConstants

}  // namespace game
