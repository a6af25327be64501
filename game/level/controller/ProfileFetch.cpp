/*
 * Fetches the player's own profile if there is a user id, and keeps it only on success.
 */
#include "game/level/controller/ProfileFetch.h"

#include "game/data/sync/DataLoginUtils.h"
#include "game/online/Account.h"

namespace game {

void GetCurrentUserData() {
  if (DataLoginUtils::SyncUserId() == 0) return;
  Account::ReadOwnProfile([](const Account::Reply& reply) {
    if (reply.success) Account::KeepOwnProfile(reply.data);
  });
}

}  // namespace game
