#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/storage/Json.h"

namespace game {

/// A form of named text fields, in the order they go out.
using PostData = std::vector<std::pair<std::string, std::string>>;

/// One request to the game server: a protocol name and the form it posts. Each protocol has a
/// record class of its own that fills the form when it is made; callers may add fields after.
class APIBase {
 public:
  virtual ~APIBase() = default;

  PostData& data() { return form; }
  const PostData& data() const { return form; }
  /// Empty for the base, which posts to the API address itself.
  virtual std::string protocol() const { return {}; }
  std::string _protocol() const { return protocol(); }

  void AddField(std::string_view name, std::string_view value);
  void AddField(std::string_view name, long long value);
  PostData& GetPostData() { return form; }
  const PostData& GetPostData() const { return form; }

 protected:
  /// Adds "device_id", so that it is always the first field. Record classes call it first.
  virtual void InitPostData();
  /// "user_id", "username" and "login_type", in this order.
  void AddUserInfo(std::string_view userName);
  void AddUserInfo();

 private:
  PostData form;
};

/// The reply envelope: "status", "msg", "data" and "msg_params". Typed replies read more.
class APIResultBase {
 public:
  virtual ~APIResultBase() = default;

  /// Fills the record from the reply text and returns it. What cannot be read keeps its default
  /// and the reason goes to the log.
  virtual APIResultBase& Parse(std::string_view json);
  /// Only the exact text "0" is a success; "00" or no status is not.
  bool IsSucessRequest() const { return !status.empty() && status == "0"; }

  /// The record of the protocol, filled from the text. Never null.
  static std::unique_ptr<APIResultBase> _Parse(std::string_view json, std::string_view protocol);

  std::string status;
  std::string msg;
  std::string data;  ///< The "data" member written back as JSON text.
  std::string msg_params;
  std::optional<engine::Json> dataResponse;  ///< "data" when it is an object.
  std::optional<engine::Json> dataJArray;    ///< "data" otherwise.
  std::optional<std::map<std::string, std::string>> msg_params_dict;
};

/// The fixed settings of the online side.
namespace APIConstants {
/// Seconds between two pushes of the save.
inline constexpr float DEFAULT_TIME_SCHEDULE = 3;
/// Seconds before the n-th retry of a login or a push, from 0; the last stands for all later ones.
inline constexpr float DEFAULT_TIME_RETRY[] = {5, 7, 10, 14};
/// The wait before retry `times`.
float RetryDelay(int times);
std::string API_SOCKET_URL();
}  // namespace APIConstants

}  // namespace game
