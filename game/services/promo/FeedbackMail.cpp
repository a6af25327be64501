/*
 * Writes a support mail that already holds the player's ids, level, world, app version and device
 * details, and passes it to the platform's mail link. The address is read from the settings on
 * each call, so HasSupportAddress and OpenFeedbackMail see the same current value. Screens use
 * HasSupportAddress to decide whether to offer the mail.
 */
#include "game/services/promo/FeedbackMail.h"

#include <fmt/core.h>

#include "engine/storage/Settings.h"
#include "game/core/GameData.h"
#include "game/core/setting/Navigation.h"
#include "game/data/save/DataManager.h"
#include "game/data/sync/DataLoginUtils.h"
#include "platform/Device.h"
#include "platform/Links.h"

namespace game {

std::string SupportAddress() { return engine::Settings::Get("SupportAddress", ""); }

bool HasSupportAddress() { return !SupportAddress().empty(); }

void OpenFeedbackMail() {
  using namespace GameSetting;
  namespace Device = platform::Device;
  // The blank lines at the top leave room to type above the details. A Num_Levels below 1 means no
  // level is set, so the level comes from GameData for the current world instead.
  const std::string body = fmt::format(
      " \n \n \n \n \n \n \n \n \n \n"
      "Please tell us what we can improve in the game\n{}\n"
      "Please keep this user information: \n"
      "[UserID:]{} -- {} -- {}\n[User:]{}\n[Current Level:]{}\n[Current World:]{}\n[Version:]{}\n"
      "[Build code:]10101\n[Platform:]Android Version {}\n[DeviceID:] {}\n{}\n\n\n\n\n",
      std::string(81, '-'), DataLoginUtils::SyncUserId(), DataLoginUtils::SyncUserName.Get(),
      DataLoginUtils::SyncFullName.Get(),
      DataManager::GetInstance().GetDataCurrency().TypeUser.Get(),
      Num_Levels >= 1 ? Num_Levels : GameData::OnGetLevel(IDWorldMap), IDWorldMap,
      Device::AppVersion(), Device::OperatingSystem(), Device::Id(), std::string(82, '-'));
  platform::Links::OpenMail(SupportAddress(), "Mellowbrook_Feedback.", body);
}

}  // namespace game
