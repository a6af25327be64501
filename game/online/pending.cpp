#include "game/online/Account.h"

namespace game::Account {

void APILoginByDevice(OnReply) {}
void APILoginByFacebook(OnReply) {}
bool IsFacebookLoggedIn() { return false; }
void FacebookGet(std::string_view, OnReply) {}

}  // namespace game::Account
