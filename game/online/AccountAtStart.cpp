/*
 * Answers the start's account question by passing it to the server client. Each method fetches
 * that client anew and copes with its absence: asking and giving up then do nothing, and no choice
 * counts as open.
 */
#include "game/online/AccountAtStart.h"

#include "game/online/APIServerManager.h"
#include "game/online/FacebookManager.h"

namespace game {

REGISTER_COMPONENT(AccountAtStart);

void AccountAtStart::Ask() {
  SocialPlatformManager::Instance();  // The social network's addresses, before anyone logs in.
  const Ref<APIServerManager> client = APIServerManager::Instance();
  if (!client) return;
  // Must precede the login, which would otherwise go out with an id that another server gave.
  client->ForgetAnotherServersAccount();
  client->DoLogin();
}

bool AccountAtStart::IsChoosing() const {
  const Ref<APIServerManager> client = APIServerManager::Instance();
  return client && client->IsChooseData;
}

void AccountAtStart::GiveUp() {
  if (const Ref<APIServerManager> client = APIServerManager::Instance()) {
    client->StopDoLoginAfterSeconds();
  }
}

}  // namespace game
