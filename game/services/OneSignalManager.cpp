/*
 * Registers the device for push messages at start and passes tags on to the push service.
 */
#include "game/services/OneSignalManager.h"

#include "engine/storage/Settings.h"
#include "game/core/setting/Services.h"
#include "platform/Push.h"

namespace game {

REGISTER_COMPONENT(OneSignalManager);

void OneSignalManager::OnStarted() {
  const std::string userId = platform::Push::Register(Settings::Get("PushApplicationId"));
  // An empty id is not saved, so an id stored earlier is kept.
  if (!userId.empty()) GameSetting::SaveOneSignalUserID(userId);
}

void OneSignalManager::SetTag(std::string_view tagKey, std::string_view tagValue) {
  if (!platform::Push::SetTag(tagKey, tagValue)) Log::Error("Set failed");
}

}  // namespace game
