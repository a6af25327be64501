/*
 * Reports Facebook as logged out and never calls a reply.
 */
#include "game/online/Account.h"

namespace game::Account {

bool IsFacebookLoggedIn() { return false; }
void FacebookGet(std::string_view, OnReply) {}

}  // namespace game::Account
