/*
 * Composes a support mail and hands it to the platform to open. The body is blank lines to write
 * on, a prompt, and a block of facts between two dashed rules. The facts are gathered anew on each
 * call.
 */
#include "game/ui/settings/FeedbackMail.h"

#include <fmt/core.h>
#include "engine/storage/Settings.h"
#include "game/core/GameData.h"
#include "game/core/setting/Navigation.h"
#include "game/data/save/DataManager.h"
#include "game/data/sync/DataLoginUtils.h"
#include "platform/Device.h"
#include "platform/Links.h"

namespace game {
namespace {

constexpr int kBlankLines = 10;

// Placeholders are filled by position, so a new one needs its argument at the same place in the
// list. The build code is literal text and takes none.
std::string Facts() {
  using namespace DataLoginUtils;
  namespace Device = platform::Device;
  // A Num_Levels of 0 or less falls back to the level from GameData.
  const int level = GameSetting::Num_Levels >= 1 ? GameSetting::Num_Levels : GameData::OnGetLevel();
  return fmt::format(
      "[UserID:]{} -- {} -- {}\n"
      "[User:]{}\n"
      "[Current Level:]{}\n"
      "[Current World:]{}\n"
      "[Version:]{}\n"
      "[Build code:]10101\n"
      "[Platform:]Android Version {}\n"
      "[DeviceID:] {}\n",
      SyncUserId(), SyncUserName.Get(), SyncFullName.Get(),
      DataManager::GetInstance().GetDataCurrency().TypeUser.Get(), level, GameSetting::IDWorldMap,
      Device::AppVersion(), Device::OperatingSystem(), Device::Id());
}

}  // namespace

void OpenFeedbackMail() {
  std::string body;
  for (int line = 0; line < kBlankLines; ++line) body += " \n";
  // `{0:-<81}` pads argument 0 with dashes to a width of 81, which draws the rule.
  body += fmt::format(
      "Please tell us what we can improve in the game\n{0:-<81}\n"
      "Please keep this user information: \n{1}{0:-<82}\n\n\n\n\n",
      "", Facts());
  platform::Links::OpenMail(engine::Settings::Get("SupportMail", "support@mellowbrook.example"),
                            "Mellowbrook_Feedback.", body);
}

}  // namespace game
