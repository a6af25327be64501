#include "game/online/Protocols.h"

#include <array>

#include "engine/storage/Json.h"
#include "engine/storage/JsonRecord.h"
#include "game/data/save/DataManager.h"
#include "game/data/sync/DataLoginUtils.h"
#include "game/data/sync/DataSyncUtils.h"
#include "platform/Device.h"

namespace game {

using namespace engine;
namespace Login = DataLoginUtils;

void APILoginByDevice::InitPostData() {
  APIBase::InitPostData();
  AddField("username", Login::GetDeviceID());
  AddField("user_id", Login::SyncUserId());
  AddField("client_info", Login::ClientDataToJson());
  AddField("basic_info", Login::BasicDataToJson());
}

void APILoginByFacebook::InitPostData() {
  APIBase::InitPostData();
  DataSocial& social = DataManager::GetInstance().GetDataSocial();
  AddField("login_type", Login::kLoginByFacebook);
  AddField("username", social.fbId.Get());
  AddField("fullname", social.fbName.Get());
  AddField("token", social.FbToken());
  AddField("avatar_url", social.avatarUrl.Get());
  AddField("user_id", Login::SyncUserId());
  AddField("client_info", Login::ClientDataToJson());
  AddField("basic_info", Login::BasicDataToJson());
}

void APIPushData::InitPostData() {
  APIBase::InitPostData();
  AddUserInfo(Login::GetUserName());
  AddField("data_sync", dataSync);
  AddField("last_time_sync", Login::SyncLastTime());
  AddField("is_force_update", forceUpdate == 1 ? "1" : "0");
  if (forceUpdate == 1) {
    AddField("client_info", Login::ClientDataToJson());
    AddField("basic_info", Login::BasicDataToJson());
  }
  // Whether the device holds progress that the server has not acknowledged, by content: if
  // another device has pushed since, the player may then have to choose, rather than lose it.
  AddField("unpushed", DataSyncUtils::HasProgressOfItsOwn() ? "1" : "0");
}

void APIForceAvarID::InitPostData() {
  // Those versions saved the avatar in a form the server had to be told to convert.
  constexpr std::array kForcedVersions = {"1.2.6", "1.2.7", "1.2.8"};
  const std::string version = platform::Device::AppVersion();
  const bool force = std::ranges::find(kForcedVersions, version) != kForcedVersions.end();
  APIBase::InitPostData();
  AddField("user_id", Login::SyncUserId());
  AddField("need_force", force ? "1" : "0");
  AddField("version", version);
}

void APIChangeProfile::InitPostData() {
  APIBase::InitPostData();
  AddUserInfo();
  AddField("new_profile", engine::ToJson(profile).Dump());
}

std::string APIGetDataUser::ConvertListIDToJson(const std::vector<int>& ids) {
  Json list = Json::Array{};
  for (const int id : ids) list.Add(id);
  return list.Dump();
}

}  // namespace game
