/*
 * Decide runs when the component starts and repeats from a one-second timer until there is
 * internet. Once online, the API server manager resumes a choice left open, logs in, or starts
 * syncing.
 */
#include "game/online/UserDataLogin.h"

#include "game/core/GameConstan.h"
#include "game/data/sync/DataLoginUtils.h"
#include "game/online/APIServerManager.h"
#include "game/online/EventManager.h"
#include "game/online/FacebookManager.h"

namespace game {

REGISTER_COMPONENT(UserDataLogin);

namespace {

constexpr std::string_view kRetryTimer = "RetryDecide";
constexpr float kRetrySeconds = 1;

}  // namespace

void UserDataLogin::Decide() {
  if (!GameConstan::HasInternet()) {
    // Decide is this timer's own callback, so a retry must not start the timer over while it runs.
    if (!IsTimerRunning(kRetryTimer)) {
      StartTimer(kRetryTimer, 0, kRetrySeconds, [this] { Decide(); });
    }
    return;
  }
  CancelTimer(kRetryTimer);
  SocialPlatformManager::Instance();  // The social network's addresses, before anyone logs in.
  const Ref<APIServerManager> client = APIServerManager::Instance();
  if (!client) return;
  client->ForgetAnotherServersAccount();
  if (client->ResumeOpenChoice()) return;
  if (DataLoginUtils::SyncUserId() == 0) return client->DoLogin();
  EventManager::RaiseAfterLoginEvent(true, false);
  client->DoSyncAfterSeconds();
  client->ReadFriendsAtStart();
}

}  // namespace game
