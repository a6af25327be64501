/*
 * Turns the network's reply into the map of pending lives of one type, and makes the data text
 * that goes out with a request. The two halves must agree: DataText writes the type that Read
 * filters by when the friend fetches it. AskStampKey and Today give the key and the date text with
 * which the ask panel marks a friend as asked.
 */
#include "game/social/friends/LivesRequests.h"

#include "engine/storage/Json.h"
#include "engine/time/WallClock.h"
#include "game/data/sync/DataLoginUtils.h"

namespace game {

using engine::Json;
namespace WallClock = engine::WallClock;

namespace LivesRequests {

std::map<std::string, RequetsInfo> Read(const std::string& raw, std::string_view type) {
  std::map<std::string, RequetsInfo> requests;
  const auto reply = Json::TryParse(raw);
  const Json* list = reply && reply->IsObject() ? reply->Find("data") : nullptr;
  if (!list || !list->IsArray()) return requests;
  for (const Json& entry : list->AsArray()) {
    // One that does not read, say from another game or an older version, is passed over.
    const Json* data = entry.IsObject() ? entry.Find("data") : nullptr;
    const Json* from = entry.IsObject() ? entry.Find("from") : nullptr;
    const Json* id = entry.IsObject() ? entry.Find("id") : nullptr;
    if (!data || !data->IsString() || !from || !from->IsObject() || !id) continue;
    // The data field is a string that itself holds JSON, hence this second parse.
    const auto fields = Json::TryParse(data->AsString());
    const Json* kind = fields && fields->IsObject() ? fields->Find("type") : nullptr;
    const Json* name = from->Find("name");
    const Json* sender = from->Find("id");
    if (!kind || !kind->IsString() || kind->AsString() != type || !name || !sender) continue;
    const bool asks = type == kAsk;
    // Keyed by request id, so an id listed twice gives one entry, the later one.
    requests[id->Text()] = {.id = sender->Text(),
                            .message = asks ? "F28" : "F11",
                            .title = name->Text(),
                            .btnName = asks ? "F15" : "F29",
                            .requetID = id->Text()};
  }
  return requests;
}

std::string DataText(std::string_view type) {
  Json data = Json::Object{};
  data.Set("type", std::string{type});
  data.Set("userId", DataLoginUtils::SyncUserName.Get());
  return data.Dump();
}

std::string AskStampKey(const std::string& networkId) { return "timeask_" + networkId; }

std::string Today() { return WallClock::Now().ToString("yyyy/MM/dd"); }

}  // namespace LivesRequests

}  // namespace game
