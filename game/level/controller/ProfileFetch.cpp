#include "game/level/controller/ProfileFetch.h"

#include "engine/base/Log.h"
#include "engine/storage/JsonRecord.h"
#include "game/core/setting/Profiles.h"
#include "game/data/sync/DataLoginUtils.h"
#include "game/online/Account.h"

namespace game {
namespace {

void ParseResulToObject(const Account::Reply& reply) {
  if (!reply.success) return;
  try {
    const auto profile = engine::FromJson<ChangeProfileParam>(engine::Json::Parse(reply.data));
    const int user = DataLoginUtils::SyncUserId();
    if (GameSetting::DicProfile.contains(user)) GameSetting::DicProfile.clear();
    GameSetting::DicProfile[user] = profile;
  } catch (const std::exception&) {
    engine::Log::Error("Parse Error");
  }
}

}  // namespace

void GetCurrentUserData() {
  if (DataLoginUtils::SyncUserId() == 0) return;
  if (DataLoginUtils::SyncLoginType == DataLoginUtils::kLoginByDevice) {
    Account::APILoginByDevice(ParseResulToObject);
  } else {
    Account::APILoginByFacebook(ParseResulToObject);
  }
}

}  // namespace game
